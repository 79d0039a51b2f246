#pragma once
// The settings tables: Sorvigsys (the business), servsys (the repair side) and the control
// database's Provider_Report (the host database). Readers take the first row of a plain query;
// each writer updates only its own columns of row 1 with one parameterised update.
#include "platform/db.h"

#include <QSqlRecord>
#include <QString>

namespace tamra::settings {

// The first row of a settings table. An absent row reads as empty texts and zeros.
// Asking for a column the table does not have throws DbError.
struct Row {
    bool present = false;
    QSqlRecord record;
    QString text(const char* column) const;
    double real(const char* column) const;
    int integer(const char* column) const;
};

Row readSorvigsys(tamra::db::Connection& c);
Row readServsys(tamra::db::Connection& c);

// Business data window.
struct BusinessData {
    QString name, officeNo, taxId, addr1, addr2, province, zip, tel, fax, email;
};
// Sorvigsys (OF_BRANCH takes the office number) and servsys.of_no, in one transaction.
void writeBusinessData(tamra::db::Connection& c, const BusinessData& d);
// The same updates inside the caller's transaction; with requireRow each must change one row.
void updateBusinessData(tamra::db::Connection& c, const BusinessData& d, bool requireRow);

// System settings window.
struct SystemSettings {
    QString skinBusiness;
    QString prefix[9]; // [1]..[8]; [6] and [8] are written from [5] and [7]
    QString comPort, posCheckStock, haveVat, langQue, fgStock, autoMix, posPass, autoPilot;
    QString servicePrefix1, servicePrefix2, repairCategory;
};
// Sorvigsys and servsys (f_per1 := HAVE_VAT; TYPE_VAT := "0") in one transaction.
void writeSystemSettings(tamra::db::Connection& c, const SystemSettings& d);
void updateSystemSettings(tamra::db::Connection& c, const SystemSettings& d, bool requireRow);

// Sales print settings window.
struct SalesPrintSettings {
    QString line1, line4, line5, line6, view1, foot1, posPrint, hideDate;
    double prnTop = 0, prnLeft = 0, chequeTop = 0, chequeLeft = 0;
};
void writeSalesPrintSettings(tamra::db::Connection& c, const SalesPrintSettings& d);
void updateSalesPrintSettings(tamra::db::Connection& c, const SalesPrintSettings& d, bool requireRow);

// Repair print settings window: the servsys row whose of_no is the start-up office number.
struct ServicePrintSettings {
    int paper = 0, paper1 = 0, blank = 0, logo = 0;
    QString category, remark1, remark2, remark3, line1, line2, line3, prnBarcode, prnJob;
    double prnTop = 0, prnLeft = 0;
};
// Returns the number of rows changed (0 when the office number has changed since start-up).
int writeServicePrintSettings(tamra::db::Connection& c, const ServicePrintSettings& d,
                              const QString& startOfficeNo);
// The same update inside the caller's transaction.
int updateServicePrintSettings(tamra::db::Connection& c, const ServicePrintSettings& d,
                               const QString& startOfficeNo);

// Provider_Report row "2" of the control database.
QString readHostConnectionString(const QString& appPath);
// Returns the number of rows changed (0 when row "2" is missing).
int writeHostConnectionString(const QString& appPath, const QString& connectionString);

} // namespace tamra::settings
