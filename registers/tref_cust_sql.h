#pragma once
// The customer register (table customer), with the pick into the sale and quotation forms.
#include "registers/registerwindow.h"

namespace tamra::registers {

class TRef_Cust_Sql : public RegisterWindow {
    Q_OBJECT
public:
    // opener: the form that receives the pick; nullptr when opened from the menu.
    explicit TRef_Cust_Sql(QWidget* opener = nullptr, QWidget* parent = nullptr);
    static const RegisterDefinition& table();
};

} // namespace tamra::registers
