#pragma once
// The repair side's customer register: a Thai-only twin of the customer register on the same
// table, opened by the repair job form to choose the job's customer.
#include "registers/registerwindow.h"

namespace tamra::service {

class TRef_Cust_Serv : public tamra::registers::RegisterWindow {
    Q_OBJECT
public:
    // opener: the job form that receives the pick (ServiceCustomerPickMode "1").
    explicit TRef_Cust_Serv(QWidget* opener = nullptr, QWidget* parent = nullptr);
    static const tamra::registers::RegisterDefinition& table();

protected:
    void handOverPick(QWidget* opener) override;
};

} // namespace tamra::service
