#pragma once
// The repair print settings window: which intake and return layouts print, the repair category,
// blank paper or pre-printed form, the logo, barcode and job-sheet switches, the title words,
// the remarks and the margins, in the servsys row of the start-up office.
#include "core/frames/settingswindow.h"

namespace tamra::service {

class Tref_print_serv : public tamra::settingswindow::SettingsWindow {
    Q_OBJECT
public:
    explicit Tref_print_serv(QWidget* parent = nullptr);
    static const tamra::settingswindow::SettingsDefinition& table();

protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace tamra::service
