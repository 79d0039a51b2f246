#pragma once
// The brand register (table brand): the brands the repair job form offers for a device.
#include "registers/registerwindow.h"

namespace tamra::registers {

class TRef_Brand : public RegisterWindow {
    Q_OBJECT
public:
    explicit TRef_Brand(QWidget* parent = nullptr);
    static const RegisterDefinition& table();
};

} // namespace tamra::registers
