/*
 * Turns plain values into the figures and captions of the repair job form, with no database,
 * widget or stored state, so a result depends on the arguments alone. The tax-system text picks
 * the series digit and the formula of the grand total, and the category text picks the captions
 * and the search prompt. Both texts are compared as they arrive, untrimmed, and an unexpected one
 * ends in a default instead of an error.
 */
#include "servicerules.h"

#include "core/helpers.h"

#include <QLocale>

#include <cmath>

namespace tamra::service {

int jobSeriesForTaxSystem(const QString& haveVat) {
    return haveVat == QLatin1String("0") ? 1 : 2;
}

ServiceTotals RecalcServiceTotals(const std::vector<ServiceLineAmounts>& lines, const QString& haveVat,
                                  const QString& billDiscountText) {
    ServiceTotals t;
    bool ok = false;
    const double discount = billDiscountText.trimmed().toDouble(&ok);
    t.billDiscount = ok && std::isfinite(discount) ? discount : 0;
    for (const auto& l : lines) {
        t.subtotal += l.sum;
        t.vat += l.tax;
    }
    // With line sums 100 and 50, taxes 7 and 3.5 and a discount text of "20", "0" gives 150 - 20 =
    // 130 and "1" gives 150 + 10.5 = 160.5.
    if (haveVat == QLatin1String("0"))
        t.grandTotal = t.subtotal - t.billDiscount;
    else if (haveVat == QLatin1String("1"))
        t.grandTotal = t.subtotal + t.vat;
    return t;
}

double serviceCommission(double subtotal, double percent) {
    return percent > 0 ? subtotal * percent / 100 : 0;
}

int paymentStatusForTerm(const QString& creditTerm) {
    return creditTerm == QStringLiteral("สด") ? 1 : 0;
}

QString moneyText(double value) {
    // The locale is fixed, so 1234.5 reads "1,234.50" whatever the machine's regional settings.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', 2);
}

CategoryLabels categoryLabels(const QString& category, bool english) {
    CategoryLabels l;
    // The range is settled first because c indexes the four-entry arrays below; "", "12" or "x"
    // gives -1 and leaves every caption empty.
    const int c = category.size() == 1 ? category.at(0).digitValue() : -1;
    if (c < 0 || c > 3)
        return l;
    if (english) {
        l.intakeDate = c == 0 ? QStringLiteral("Service Date") : QStringLiteral("Sevice date");
        l.promisedDate = QStringLiteral("Apt. return");
        static const char* numbers[] = {"S/N", "Serial No.", "S/N:", "IMEI:"};
        static const char* others[] = {"Mile", "BTU.", "ETC.", "ETC."};
        l.number = QString::fromLatin1(numbers[c]);
        l.other = QString::fromLatin1(others[c]);
        l.condition = QStringLiteral("Condition");
        l.item = QStringLiteral("Product");
        l.brand = QStringLiteral("Brand");
        l.model = QStringLiteral("Model");
        l.symptoms = QStringLiteral("Symtoms that prompted");
        if (c == 2) {
            l.repairedDate = QStringLiteral("Repared");
            l.returnedDate = QStringLiteral("Return date");
            l.appointment = QStringLiteral("Appointment");
            l.time = QStringLiteral("Time");
            l.purpose = QStringLiteral("For");
        }
        return l;
    }
    switch (c) {
    case 0:
        // The braces fill CategoryLabels in its declaration order, so moving a member there shifts
        // these captions; members past the end of the list stay empty.
        l = {QStringLiteral("วันที่รับซ่อม"), QStringLiteral("วันนัดรับคืน"), QStringLiteral("เลข S/N"),
             QStringLiteral("เลขไมล์"), QStringLiteral("สภาพ"), QStringLiteral("สินค้า"), QStringLiteral("ยี่ห้อ"),
             QStringLiteral("รุ่น")};
        break;
    case 1:
        l = {QStringLiteral("วันที่รับแจ้ง"), QStringLiteral("วันที่นัด"), QStringLiteral("Serial No."),
             QStringLiteral("BTU."), QStringLiteral("เงื่อนไข")};
        break;
    case 2:
        l = {QStringLiteral("วันที่รับซ่อม"), QStringLiteral("วันที่นัดรับ"), QStringLiteral("เลข/SN:"),
             QStringLiteral("อื่น ๆ"), QStringLiteral("สภาพ")};
        break;
    default:
        l = {QStringLiteral("วันที่รับซ่อม"), QStringLiteral("วันที่นัดรับ"), QStringLiteral("เลข IMEI:"),
             QStringLiteral("อื่น ๆ"), QStringLiteral("สภาพ")};
        break;
    }
    return l;
}

QString numberSearchPrompt(const QString& category) {
    if (category == QLatin1String("0"))
        return QStringLiteral("ค้นหาเลขทะเบียน");
    if (category == QLatin1String("3"))
        return QStringLiteral("ค้นหาเลข IMEI");
    return QStringLiteral("ค้นหาเลข S/N");
}

} // namespace tamra::service
