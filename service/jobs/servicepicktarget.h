#pragma once
// The receiving side of the repair-side customer register's pick.
#include <QString>

namespace tamra::service {

// The current customer of the register when it closes in pick mode. No postcode.
struct PickedServiceCustomer {
    QString code;        // cust_no
    QString name;        // cust_name
    QString birthDate;   // cust_birth
    QString taxId;       // cust_card
    double discount = 0; // cust_disc
    QString address1;    // cust_add1
    QString address2;    // cust_add2
    QString province;    // cust_add4
    QString telephone;   // cust_tel
    QString fax;         // cust_fax
    QString creditTerm;  // cust_cre
    QString location;    // cust_favorite
};

// Implemented by the repair job form: the values go into its customer fields (code Edit119,
// name Edit120, address lines Edit121 and Edit122, province Edit123, telephone Edit124, fax
// Edit11, credit term ComboBox3, location Memo1). The job form does not recompute its due date.
class ServiceCustomerPickTarget {
public:
    virtual ~ServiceCustomerPickTarget() = default;
    virtual void receiveServiceCustomer(const PickedServiceCustomer& customer) = 0;
};

} // namespace tamra::service
