#pragma once
// The cheque layouts of the cheque window: a blank Thai bank cheque filled with the date (whole,
// or digit by digit into the cheque's date boxes), the payee, the amount in figures and in Thai
// words, the crossing and the strike over the bearer clause. Layout 1 is a 225.3 x 98.55 mm page
// in portrait, layout 2 an envelope No. 9 page in landscape; their top and left margins are the
// cheque offsets of the settings row.
#include "platform/db.h"
#include "platform/report/report.h"

#include <QDate>

#include <optional>

namespace tamra::printing {

enum class Crossing { None = 0, Lines = 1, Company = 2, PayeeOnly = 3 };

struct ChequeValues {
    QDate date;
    QString payee;
    double amount = 0;
    Crossing crossing = Crossing::None;
    bool strikeBearer = false;
    bool bearerHigh = false;  // where the bank's form prints the bearer clause
    bool dateInBoxes = false; // the eight digits into the date boxes, else the whole date
    double offsetTop = 0, offsetLeft = 0;
};

// The largest amount a cheque takes.
inline constexpr double MaxChequeAmount = 999'999'999.99;
// The amount box read as a number of more than 0 and at most MaxChequeAmount; nothing otherwise.
std::optional<double> chequeAmount(const QString& text);
// "ต้องเป็นตัวเลข ..." : what the window says of an amount chequeAmount refuses.
QString chequeAmountMessage();

QString chequeWords(double amount);          // "***" + the Thai words + "***"
QString chequeFigures(double amount);        // "***" + "###,###,##0.00" + "***"
QString chequeDateDigits(const QDate& date); // the 8 digits of "dd/mm/yyyy" (Buddhist era)
QString crossingText(Crossing crossing);

// The cheque offsets (CHEQUE_TOP, CHEQUE_LEFT) of the settings row; 0 for empty values.
struct ChequeOffsets {
    double top = 0, left = 0;
};
ChequeOffsets readChequeOffsets(tamra::db::Connection& c);
// One update of the settings row in a transaction; throws DbError unless it changed that row.
void saveChequeOffsets(tamra::db::Connection& c, const ChequeOffsets& offsets);

class ChequeLayout {
public:
    // layout: 1 portrait, 2 landscape.
    ChequeLayout(int layout, ChequeValues values);

    const tamra::report::Document& pageModel() { return m_report.layout(); }
    tamra::report::Report& report() { return m_report; }

private:
    void build();
    bool fill();
    int m_layout;
    ChequeValues m_values;
    tamra::report::Report m_report;
};

} // namespace tamra::printing
