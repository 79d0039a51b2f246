#pragma once
// The supplier register (table supply), with the pick into the purchase forms.
#include "registers/registerwindow.h"

namespace tamra::registers {

class TRef_Supply_Sql : public RegisterWindow {
    Q_OBJECT
public:
    // opener: the form that receives the pick; nullptr when opened from the menu.
    explicit TRef_Supply_Sql(QWidget* opener = nullptr, QWidget* parent = nullptr);
    static const RegisterDefinition& table();
};

} // namespace tamra::registers
