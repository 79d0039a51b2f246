#pragma once
// The program-wide shared state: configuration read at start-up, the settings copied from
// the settings row, the logged-in user, the selectors a menu sets for the window it opens,
// and the values windows hand on to each other. Plain data, user-interface thread only,
// never saved.
#include <QString>

#include <array>

namespace tamra {

struct SharedState {
    // Configuration files and control database.
    QString AppPath;            // application folder, ends with "/"
    QString DbDialect;          // DatabaseKind "1".."4"
    QString DbConnectionString; // never shown or logged
    QString CashDrawerPort;     // "0".."8"

    // Copied from the settings row at start-up.
    QString LangCode;       // UiLanguage "0" Thai, "1" English
    QString HaveVat;        // TaxSystem
    QString VatType;        // VatMode
    QString BrowseMode;     // OS
    QString AutoPilot;      // AUTO_PILOT
    QString StockCheckFlag; // FG_STOCK
    QString SkinBusiness;   // SKIN_BUSINESS
    QString OfficeName, OfficeTaxId, OfficeAddr1, OfficeAddr2, OfficeAddr4, OfficeZip, OfficeTel, OfficeFax,
        OfficeEmail;
    double ChequeTop = 0;
    double ChequeLeft = 0;
    QString OfficeNo;      // branch number; report windows keep their branch filter to themselves
    QString StartOfficeNo; // as read at start-up; never changed afterwards

    // The logged-in user.
    int UserLevel = 0; // 0 none, 1 administrator, 2 other user
    QString LoginSalespersonName;
    bool MayEditSales = false;

    // Selectors set by a menu handler just before it creates the window that reads them.
    int DocKindSelector = 0;
    int ProductRegisterMode = 0;
    QString CustomerPickMode;
    int TaxReportKind = 0;
    int BestReportKind = 0;
    QString BuySaleListKind;
    QString SalesSummaryKind;
    int JobStatusPreset = 0;

    // Hand-over values between windows.
    QString StaffPickMode, SupplierPickMode;
    QString PrintDocNo;
    int PrintDocKind = 0;
    int PrintVariant = 0;
    QString CreditNotePrintNo;
    int CreditNotePrintKind = 0;
    int CreditNotePrintVariant = 0;
    QString PrintServiceNo;
    int ServicePrintVariant = 0;
    QString QuotationPrintNo;
    int QuotationPrintKind = 0;
    QString ServiceSearchKey, ServiceCustomerPickMode, ServiceFormMode;
    double CashReceived = 0, ChangeGiven = 0;
    std::array<double, 6> ReportTotals{};

    // Open flags of the single-instance windows.
    bool SaleFormOpen = false;
    bool PurchaseFormOpen = false;
    bool CreditNoteFormOpen = false;
    bool MoveOrderFormOpen = false;
    bool ServiceFormOpen = false; // a repair job form is open (the front desk allows one)

    // Read once at start-up but not otherwise used.
    int PrintCopies = 0;
    QString PosConfirm;

    // The repair side as the front-desk program sets and reads it.
    QString ServiceLangCode;            // language of the repair-side customer register
    bool NarrowServiceFormOpen = false; // the narrow job form is open
    QString NarrowPrintServiceNo;       // the job the narrow job form hands to the documents
    bool SettingsLoaded = false;        // the settings row was read at start-up
};

// The one record of the running program.
SharedState& shared();
// Back to the empty record of program start (tests).
void resetShared();

} // namespace tamra
