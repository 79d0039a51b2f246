#pragma once
// The printed trade documents: one layout class builds every member from its row in a table of
// differences, as the repair documents do. A member opens its own connection when it is laid
// out, reads the document's header, lines and partner from the kind's own tables, the settings
// row and the logo, computes the totals from the lines and fills its bands; its preview is a
// window of its own that keeps the laid-out pages, so the member is released as soon as its
// preview is shown or its print has been handed over. The bands and steps of each family are in
// tradeprintdesign.h and its files; tradeprintframe.cpp is the frame itself.
#include "platform/db.h"
#include "platform/report/report.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace tamra::trade {

enum class TradeFamily {
    FullPage,   // Letter, the sales layouts 8 and 9
    HalfPage,   // 8.5 x 5.5 in, the sales layouts 9s and 4s
    CreditNote, // Letter, the credit note / tax invoice
    OrderPage,  // Letter, the purchase order and the quotation
    Bilingual,  // Letter, every caption in Thai and English
};
enum class Generation { Older, Newer };
enum class FirstColumn { Code, Number };
// Where a member departs from its page's sales design.
enum class Patch {
    None,
    Plain14,     // 14-pt data, no customer tax id or branch text, always the full tax-invoice title
    Letterhead,  // for paper with the shop's letterhead: no top block, totals only at the foot
    Requisition, // a goods requisition: items and quantities, no prices or totals
    Renewed,     // rearranged header, its own titles, fixed-point totals
    PurchaseOrder, // the purchase order's page (a kind that moves no stock)
    Quotation,     // the quotation's page
};

// One member's differences from its family's design. Positions are layout units (1/96 inch).
struct TradeLayout {
    const char* name;
    TradeFamily family;
    Generation generation;
    FirstColumn first;
    const char* firstCaption;
    double firstX, firstWidth, descriptionX;
    bool quantityTotal = false; // the running quantity total in the footer
    Patch patch = Patch::None;
};

// Every member, by class name; nullptr for an unknown name.
const TradeLayout* tradeLayout(const QString& name);
// The names of all members, in table order.
QStringList tradeLayoutNames();

// What a member prints: the document, its kind and print variant (0 document set, 1 delivery
// note or tax invoice, 2 receipt), and where it reads from.
struct TradePrintValues {
    QString number;
    int kind = 1;
    int variant = 1;
    bool english = false; // the language setting is English
    bool haveVat = false; // the business is VAT-registered
    QString appPath;      // ends with "/"
    QString connectionString;
    tamra::db::DbKind dbKind = tamra::db::DbKind::Unknown;
};

// ---------------------------------------------------------------- totals

// The totals a member prints, computed from the document's lines, never from the header.
struct DocumentTotals {
    double Subtotal = 0, Discount = 0, AfterDiscount = 0, TaxTotal = 0, GrandTotal = 0;
};
// How the totals are added up: in double precision, or in ten-thousandths of a baht with every
// value rounded to the nearest ten-thousandth, halves to even.
enum class TotalsMoney { Double, FixedPoint };

// The totals of a document of a kind from its lines (pro_qty, unit_price, discount percent,
// tax_rate), the VAT mode ("0" added to prices, "1" included, anything else no tax) and the
// header's cash discount. withAfterDiscount: the VAT kinds carry the subtotal as the amount
// after discount (the half-page members leave it 0).
DocumentTotals ComputeDocumentTotals(int kind, const QString& typeVat, double headerDiscount,
                                     const tamra::report::RowSet& lines, bool withAfterDiscount = true,
                                     TotalsMoney money = TotalsMoney::Double);

// "<" + the amount's words + ">": Thai, or English; the words of the amount rounded to two
// decimals.
QString wordsLine(double amount, bool english);

// ---------------------------------------------------------------- titles

struct Title {
    bool set = false; // false: the member keeps its design title
    QString title, subtitle;
};
// The title of a kind and variant. fullTaxTitle: the customer has both a head-office or branch
// text and a tax id (the newer generation prints the abbreviated tax-invoice title otherwise).
Title fullPageTitle(Generation g, bool english, int kind, int variant, bool fullTaxTitle);
Title halfPageTitle(Generation g, bool english, int kind, int variant, bool fullTaxTitle);
// The renewed Letter page's own titles (always the newer generation).
Title renewedPageTitle(bool english, int kind, int variant, bool fullTaxTitle);

// ---------------------------------------------------------------- the member

class TradeDocument {
public:
    TradeDocument(const TradeLayout& layout, TradePrintValues values);
    ~TradeDocument();
    TradeDocument(const TradeDocument&) = delete;
    TradeDocument& operator=(const TradeDocument&) = delete;

    const TradeLayout& layout() const { return m_layout; }
    const TradePrintValues& values() const { return m_values; }
    const tamra::report::Document& pageModel() { return m_report.layout(); }
    tamra::report::Report& report() { return m_report; }
    // The totals of the last lay-out.
    const DocumentTotals& totals() const { return m_totals; }
    // A preview window of its own beside the parent; false when nothing was laid out.
    bool preview(QWidget* parent = nullptr) { return m_report.openPreview(parent) != nullptr; }
    bool print() { return m_report.print(); }

private:
    void build();
    bool prepare(tamra::report::Report& r);

    const TradeLayout& m_layout;
    TradePrintValues m_values;
    tamra::report::Report m_report;
    std::unique_ptr<tamra::db::Connection> m_db;
    DocumentTotals m_totals;
    QHash<QString, QString> m_english; // English twins of the captions, by item name
};

// How a member is previewed or printed at once: a window of its own and the default printer by
// default; tests put their own in place.
using TradeOutput = std::function<bool(TradeDocument&, QWidget*)>;
TradeOutput& tradePreviewer();
TradeOutput& tradePrinter();

// Creates the member, previews or prints it and releases it; false when it printed nothing.
bool printTradeDocument(const TradeLayout& layout, const TradePrintValues& values, bool preview,
                        QWidget* parent);

} // namespace tamra::trade
