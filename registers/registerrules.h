#pragma once
// Plain rules of the register windows: credit-term lists, typed numbers, locating rows in
// memory and the texts of the envelope print.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tamra::registers {

// The 16 credit-term codes in list order ("สด" first), Thai or English.
const QStringList& creditTerms(bool english);
bool isCreditTerm(const QString& text, bool english);

// A typed number (blanks around it allowed); std::nullopt for an empty, non-numeric or
// non-finite ("inf", "nan") text.
std::optional<double> parseNumber(const QString& text);
// A stored number as the entry fields show it ("0", "5", "2.5").
QString numberText(double value);

// Index of the first value that begins with text (letter case ignored), -1 when none.
int findPrefix(const QStringList& values, const QString& text);
// Index of the first value equal to text (letter case ignored), -1 when none.
int findExact(const QStringList& values, const QString& text);

// Sender line B of the envelope: OF_ADD1 when its trimmed value is not empty, then one blank
// and the value (untrimmed) for each of OF_ADD2, OF_ADD4 and OF_ZIP whose trimmed value is not
// empty; the blank is added also while the line is still empty.
QString envelopeSenderLineB(const QString& add1, const QString& add2, const QString& add4,
                            const QString& zip);

// What the envelope prints.
struct EnvelopeText {
    QString heading;    // "กรุณาส่ง" or "TO"
    QString senderName; // line A: OF_NAME trimmed
    QString senderLine; // line B
    QString name;       // addressee
    QString line1;      // address line 1
    QString line2;      // address line 2
    QString line3;      // province, one blank, postcode
};

struct EnvelopeSource {
    QString name, address1, address2, province, postcode;              // the record's row
    QString officeName, officeAdd1, officeAdd2, officeAdd4, officeZip; // the settings row
};

EnvelopeText envelopeText(const EnvelopeSource& source, bool englishHeading);

} // namespace tamra::registers
