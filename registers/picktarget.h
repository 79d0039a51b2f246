#pragma once
// The receiving side of a register pick.
//
// A document form that lets the user choose a customer, supplier or employee sets the
// register's pick-mode value in the shared state, creates the register with itself as the
// opener and shows it. When the register closes in pick mode it hands its current record to
// the opener through one of these interfaces, found on the opener with dynamic_cast. The
// register holds its opener by a guarded pointer: an opener that has closed in the meantime
// receives nothing, and a register opened from the menu has no opener at all.
#include <QString>

namespace tamra::registers {

// A customer or supplier as the registers hand it to a document form: the current record of
// the register rows when the register closes, texts as stored (the credit term in the
// language in which it was saved), the discount as a number. An empty register hands over
// empty texts and a discount of 0.
struct PickedPartner {
    QString code;        // cust_no
    QString name;        // cust_name
    QString taxId;       // cust_card
    QString birthDate;   // cust_birth
    double discount = 0; // cust_disc
    QString address1;    // cust_add1
    QString address2;    // cust_add2
    QString province;    // cust_add4
    QString postcode;    // cust_zip
    QString telephone;   // cust_tel
    QString fax;         // cust_fax
    QString creditTerm;  // cust_cre
};

// Implemented by the trade-document window (Tmobile), the purchase window (Tinstock) and the
// window that opens a purchase order or quotation as a new document (Tmove_order).
//
// The receiver puts the values into its partner block: the code, name, tax identification
// and birth date into the document's partner values; code -> Edit2, name -> Edit3, address
// line 1 -> Edit4, address line 2 -> Edit9, province -> Edit11, postcode -> Edit12,
// telephone -> Edit13, fax -> Edit14, credit term -> ComboBox1; the discount into the
// partner discount (Tmobile and Tmove_order: also the default discount of new lines and the
// header's cust_disc; Tinstock: as text into its total-discount field DBEdit6).
//
// Then it runs its CalcDueDate: the due date is DueDateFromTerm(document date, text of
// ComboBox1), where the document date is the current document's date (today's date for a new
// document); the result is kept as the document's due date and shown in DBEdit4. A term
// outside the 16 codes gives the document date itself.
class PartnerPickTarget {
public:
    virtual ~PartnerPickTarget() = default;
    virtual void receivePartner(const PickedPartner& partner) = 0;
};

// Implemented by the purchase window (staff pick mode "1") and the trade-document window
// (mode "2"): the employee becomes the document's salesperson (code and name) and the name is
// shown in the salesperson field ComboBox3. Nothing else is recomputed.
class StaffPickTarget {
public:
    virtual ~StaffPickTarget() = default;
    virtual void receiveStaff(const QString& code, const QString& name) = 0;
};

} // namespace tamra::registers
