#pragma once
// The sales print settings window: the trade-document layout, form or blank paper, preview or
// direct print, logo, the point-of-sale default print, the document date, the bill margins, the
// cheque offsets and the quotation remark.
#include "core/frames/settingswindow.h"

namespace tamra {

class TRef_Print : public settingswindow::SettingsWindow {
    Q_OBJECT
public:
    explicit TRef_Print(QWidget* parent = nullptr);
    static const settingswindow::SettingsDefinition& table();

protected:
    void afterFill() override;
};

} // namespace tamra
