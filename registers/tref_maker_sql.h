#pragma once
// The technician register (table maker); Thai only, no pick.
#include "registers/registerwindow.h"

namespace tamra::registers {

class TRef_Maker_Sql : public RegisterWindow {
    Q_OBJECT
public:
    // opener: the form that receives the pick; nullptr when opened from the menu.
    explicit TRef_Maker_Sql(QWidget* opener = nullptr, QWidget* parent = nullptr);
    static const RegisterDefinition& table();
};

} // namespace tamra::registers
