#pragma once
// The staff register (table sale), with the salesperson pick of the document forms.
#include "registers/registerwindow.h"

namespace tamra::registers {

class TRef_Sale_Sql : public RegisterWindow {
    Q_OBJECT
public:
    // opener: the form that receives the pick; nullptr when opened from the menu.
    explicit TRef_Sale_Sql(QWidget* opener = nullptr, QWidget* parent = nullptr);
    static const RegisterDefinition& table();
};

} // namespace tamra::registers
