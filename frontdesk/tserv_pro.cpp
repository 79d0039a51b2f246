/*
 * Fills one table of differences that makes the wide repair job form appear as the narrow one, and
 * passes it to the wide form's constructor. The table is built on the first call of narrowJobForm
 * and shared by later forms. It points to the caption list below instead of holding a copy, so
 * that list has to live as long as a form may use it.
 */
#include "tserv_pro.h"

#include "frontdesk/frontdeskrules.h"

namespace tamra::frontdesk {

namespace {

// English captions over the Thai design (LangCode "1"); every other caption, the whole search
// page included, keeps its Thai text.
const std::vector<std::pair<const char*, const char*>> kEnglish = {
    {"SpeedButton1", "&Add"},
    {"SpeedButton3", "&Edit"},
    {"SpeedButton4", "&Delete"},
    {"SpeedButton5", "&Maker"},
    {"SpeedButton7", "Job &Finish"},
    {"SpeedButton8", "Job &Return"},
    {"SpeedButton10", "&Appoint."},
    {"SpeedButton6", "&Cancel"},
    {"Button8", "&Save"},
    {"SpeedButton13", "Bill Reci&ve"},
    {"SpeedButton14", "Bill Retur&n"},
    {"SpeedButton18", "Bill Re&cive"},
    {"SpeedButton2", "E&xit"},
    {"Label_MaskEdit2", "Serv Date"},
    {"Label_MaskEdit1", "Eval. Date"},
    {"Label_MaskEdit3", "Finish Date"},
    {"Label_MaskEdit4", "Return Date"},
    {"Label_MaskEdit7", "Appointment Date"},
    {"Label_MaskEdit8", "Time"},
    {"Label_Edit12", "For"},
    {"Label_Edit18", "Bill No."},
    {"Label_ComboBox2", "Maker Name"},
    {"Label_ComboBox3", "Credit"},
    {"Label_MaskEdit5", "Due Date"},
    {"RadioGroup8", " Service Status "},
    {"RadioGroup8_0", "1."},
    {"RadioGroup8_1", "2."},
    {"RadioGroup8_2", "3."},
    {"RadioGroup8_3", "4."},
    {"RadioGroup8_4", "5."},
    {"Label_Edit119", "Customer No."},
    {"Label_Edit120", "Customer Name"},
    {"Label_Edit121", "Addess"},
    {"Label_Edit123", "Province"},
    {"Label_Edit10", "Zip."},
    {"Label_Edit124", "Tel."},
    {"Label_Edit11", "Fax."},
    {"Label_Memo1", "Remark"},
    {"Label_Edit132", "Serial No."},
    {"Label_Edit127", "Product."},
    {"Label_ComboBox1", "Brand"},
    {"Label_Edit129", "Model"},
    {"Label_Edit130", "Etc."},
    {"PageControl2:0", "PART"},
    {"PageControl2:1", "JOB"},
    {"BitBtn13", "Print Component"},
    {"BitBtn10", "1.Add"},
    {"BitBtn11", "2.Edit"},
    {"BitBtn12", "3.Delete"},
    {"DBGrid2|", "Part No.|Part Name|Qty.|Unit|Price|Disc%|Amount"},
    {"BitBtn17", "Print Job"},
    {"BitBtn14", "1.Add"},
    {"BitBtn15", "2.Edit"},
    {"BitBtn16", "3.Delete"},
    {"DBGrid3|", "Job No.|Job Name"},
};

// A difference not set here stays as JobFormTwin itself sets it, so a new field in that table has
// to be given its narrow value here if the two forms are to differ in it.
tamra::service::JobFormTwin makeNarrow() {
    tamra::service::JobFormTwin t;
    t.objectName = "TServ_Pro";
    // Tservice::Button1Click reads this same flag to refuse a second form.
    t.openFlag = &SharedState::NarrowServiceFormOpen;
    t.documents = tamra::service::JobFormKind::Narrow;
    t.narrow = true;
    t.clientSize = QSize(792, 566);
    t.partPanelAt = QPoint(170, 111);
    t.shortJobList = true;
    t.receiptButton = true;
    t.quotationPrint = false;
    t.englishCaptions = &kEnglish;
    t.categoryLabels = &narrowCategoryLabels;
    return t;
}

} // namespace

// The local static is made once, at the first call, and lasts to the end of the program, so the
// reference handed out stays valid for every form built on it.
const tamra::service::JobFormTwin& narrowJobForm() {
    static const tamra::service::JobFormTwin narrow = makeNarrow();
    return narrow;
}

TServ_Pro::TServ_Pro(QWidget* parent) : TServ_Pro_Wide(narrowJobForm(), parent) {}

} // namespace tamra::frontdesk
