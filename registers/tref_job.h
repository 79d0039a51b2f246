#pragma once
// The job register (table job_table): the predefined tasks the repair job form offers.
#include "registers/registerwindow.h"

namespace tamra::registers {

class TRef_Job : public RegisterWindow {
    Q_OBJECT
public:
    explicit TRef_Job(QWidget* parent = nullptr);
    static const RegisterDefinition& table();
};

} // namespace tamra::registers
