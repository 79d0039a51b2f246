#include "tref_cust_serv.h"

#include "registers/tref_cust_sql.h"
#include "service/jobs/servicepicktarget.h"

namespace tamra::service {

using namespace tamra::registers;

// The customer register in Thai only, without the head office or branch field, the remark
// shown as the location, the search grid on the register rows and no help video.
const RegisterDefinition& TRef_Cust_Serv::table() {
    static const RegisterDefinition def = [] {
        RegisterDefinition s = TRef_Cust_Sql::table();
        s.className = "TRef_Cust_Serv";
        s.window = {" ทะเบียนลูกค้า", " ทะเบียนลูกค้า"};
        s.placement = tamra::ui::Placement::TopLeft;
        s.pick = PickKind::ServiceCustomer;
        s.pickMode = &SharedState::ServiceCustomerPickMode;
        s.hasEnglish = false;
        s.removeField("Edit3");
        s.field("Memo1").label = {"สถานที่", "สถานที่"};
        s.searchKeys[2].gridTitle = {"เบอร์โทร.", "เบอร์โทร."};
        s.searchKeys[2].copyOnClick = false; // a click copies the code or the name only
        s.gridShowsRows = true;
        s.searchBack = {"OK", "OK"};
        s.helpVideo = nullptr;
        s.englishHeading = false;
        return s;
    }();
    return def;
}

TRef_Cust_Serv::TRef_Cust_Serv(QWidget* opener, QWidget* parent) : RegisterWindow(table(), opener, parent) {}

void TRef_Cust_Serv::handOverPick(QWidget* opener) {
    auto* t = dynamic_cast<ServiceCustomerPickTarget*>(opener);
    if (!t)
        return;
    PickedServiceCustomer c;
    readPartner(c);
    c.location = currentValue(QStringLiteral("cust_favorite"));
    t->receiveServiceCustomer(c);
}

} // namespace tamra::service
