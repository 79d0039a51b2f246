#include "settings.h"

#include <QSqlQuery>

namespace tamra::settings {

using tamra::db::Connection;
using tamra::db::DbError;
using tamra::db::Transaction;

namespace {

Row readFirst(Connection& c, const QString& table) {
    Row r;
    QSqlQuery q = c.exec(QStringLiteral("SELECT * FROM ") + table);
    if (q.next()) {
        r.present = true;
        r.record = q.record();
    }
    return r;
}

QVariant valueOf(const Row& r, const char* column) {
    if (!r.present)
        return {};
    const int i = r.record.indexOf(QLatin1String(column));
    if (i < 0)
        throw DbError(QStringLiteral("Field '%1' not found").arg(QLatin1String(column)));
    return r.record.value(i);
}

// The columns are compared with empty text ("of_no = ?"), so an empty value is stored as
// empty text, never as NULL.
QVariantList values(std::initializer_list<QVariant> list) {
    QVariantList out;
    out.reserve(qsizetype(list.size()));
    for (const QVariant& v : list)
        out << (v.typeId() == QMetaType::QString ? QVariant(db::emptyIfNull(v.toString())) : v);
    return out;
}

} // namespace

QString Row::text(const char* column) const {
    const QVariant v = valueOf(*this, column);
    return v.isNull() ? QString() : v.toString();
}

double Row::real(const char* column) const {
    return valueOf(*this, column).toDouble();
}
int Row::integer(const char* column) const {
    return valueOf(*this, column).toInt();
}

Row readSorvigsys(Connection& c) {
    return readFirst(c, QStringLiteral("Sorvigsys"));
}
Row readServsys(Connection& c) {
    return readFirst(c, QStringLiteral("servsys"));
}

namespace {

// Runs an update of the settings row; with requireRow it throws unless exactly one row changed.
void update(Connection& c, bool requireRow, const QString& sql, const QVariantList& params) {
    if (requireRow)
        c.execOne(sql, params);
    else
        c.exec(sql, params);
}

} // namespace

void updateBusinessData(Connection& c, const BusinessData& d, bool requireRow) {
    update(c, requireRow, QStringLiteral(
               "UPDATE Sorvigsys SET OF_NAME = ?, OF_NO = ?, OF_BRANCH = ?, OF_TAXID = ?, OF_ADD1 = ?, "
               "OF_ADD2 = ?, OF_ADD4 = ?, OF_ZIP = ?, OF_TEL = ?, OF_FAX = ?, OF_EMAIL = ? WHERE OF_ID = 1"),
           values({d.name, d.officeNo, d.officeNo, d.taxId, d.addr1, d.addr2, d.province, d.zip, d.tel, d.fax,
                   d.email}));
    update(c, requireRow, QStringLiteral("UPDATE servsys SET of_no = ? WHERE of_id = 1"), values({d.officeNo}));
}

void writeBusinessData(Connection& c, const BusinessData& d) {
    Transaction tx(c);
    updateBusinessData(c, d, false);
    tx.commit();
}

void updateSystemSettings(Connection& c, const SystemSettings& d, bool requireRow) {
    update(c, requireRow, QStringLiteral(
               "UPDATE Sorvigsys SET SKIN_BUSINESS = ?, PREFIX1 = ?, PREFIX2 = ?, PREFIX3 = ?, PREFIX4 = ?, "
               "PREFIX5 = ?, PREFIX6 = ?, PREFIX7 = ?, PREFIX8 = ?, COM_PORT = ?, TYPE_VAT = ?, "
               "POS_CHK_STK = ?, HAVE_VAT = ?, LANGQUE = ?, FG_STOCK = ?, auto_mix = ?, pos_pass = ?, "
               "AUTO_PILOT = ? WHERE OF_ID = 1"),
           values({d.skinBusiness, d.prefix[1], d.prefix[2], d.prefix[3], d.prefix[4], d.prefix[5],
                   d.prefix[5], d.prefix[7], d.prefix[7], d.comPort, QStringLiteral("0"), d.posCheckStock,
                   d.haveVat, d.langQue, d.fgStock, d.autoMix, d.posPass, d.autoPilot}));
    update(c, requireRow,
           QStringLiteral(
               "UPDATE servsys SET prefix1 = ?, prefix2 = ?, catagory = ?, f_per1 = ? WHERE of_id = 1"),
           values({d.servicePrefix1, d.servicePrefix2, d.repairCategory, d.haveVat}));
}

void writeSystemSettings(Connection& c, const SystemSettings& d) {
    Transaction tx(c);
    updateSystemSettings(c, d, false);
    tx.commit();
}

void updateSalesPrintSettings(Connection& c, const SalesPrintSettings& d, bool requireRow) {
    update(c, requireRow, QStringLiteral(
               "UPDATE Sorvigsys SET LINE1 = ?, LINE4 = ?, LINE5 = ?, LINE6 = ?, VIEW1 = ?, FOOT1 = ?, "
               "PRN_TOP = ?, PRN_LEFT = ?, PRN_C_TOP = ?, PRN_C_LEFT = ?, POS_PRINT = ?, HIDE_DATE = ? "
               "WHERE OF_ID = 1"),
           values({d.line1, d.line4, d.line5, d.line6, d.view1, d.foot1, d.prnTop, d.prnLeft, d.chequeTop,
                   d.chequeLeft, d.posPrint, d.hideDate}));
}

void writeSalesPrintSettings(Connection& c, const SalesPrintSettings& d) {
    Transaction tx(c);
    updateSalesPrintSettings(c, d, false);
    tx.commit();
}

int writeServicePrintSettings(Connection& c, const ServicePrintSettings& d, const QString& startOfficeNo) {
    Transaction tx(c);
    const int n = updateServicePrintSettings(c, d, startOfficeNo);
    tx.commit();
    return n;
}

int updateServicePrintSettings(Connection& c, const ServicePrintSettings& d, const QString& startOfficeNo) {
    QSqlQuery q = c.exec(
        QStringLiteral(
            "UPDATE servsys SET paper = ?, paper1 = ?, catagory = ?, remark1 = ?, remark2 = ?, remark3 = ?, "
            "blank = ?, logo = ?, line1 = ?, line2 = ?, line3 = ?, prn_top = ?, prn_left = ?, "
            "prn_barcode = ?, prn_job = ? WHERE of_no = ?"),
        values({d.paper, d.paper1, d.category, d.remark1, d.remark2, d.remark3, d.blank, d.logo, d.line1,
                d.line2, d.line3, d.prnTop, d.prnLeft, d.prnBarcode, d.prnJob, startOfficeNo}));
    return q.numRowsAffected();
}

QString readHostConnectionString(const QString& appPath) {
    auto control = Connection::openLocal(appPath + QStringLiteral("data_control.abs"), true);
    const QVariant v =
        control->scalar(QStringLiteral("SELECT PROV_NAME FROM Provider_Report WHERE PROV_NO = '2'"));
    return v.toString();
}

int writeHostConnectionString(const QString& appPath, const QString& connectionString) {
    auto control = Connection::openLocal(appPath + QStringLiteral("data_control.abs"));
    Transaction tx(*control);
    const int changed = control->execCount(
        QStringLiteral("UPDATE Provider_Report SET PROV_NAME = ? WHERE PROV_NO = '2'"), values({connectionString}));
    tx.commit();
    return changed;
}

} // namespace tamra::settings
