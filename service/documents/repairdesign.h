#pragma once
// What the repair document members share inside their frame: the fonts, the content width and
// line height, the caption-and-value pair and the shop block of their designs, and what the
// frame has read for a member's preparation. Each family builds its bands and takes its own
// preparation steps in its own file: repairintake.cpp (intake slips and the short pre-printed
// intake slip), repairreturn.cpp (return slips and repair bills), repairsheets.cpp (job sheets
// and the repair quotation); repairdocument.cpp is the frame itself.
#include "core/documents/printrules.h"
#include "service/documents/repairdocument.h"

namespace tamra::service::design {

using namespace tamra::report;
using namespace tamra::documents;

constexpr double u(double px) {
    return units(px);
}
inline const Font kText{QStringLiteral("Angsana New"), 14};
inline const Font kSmall{QStringLiteral("Angsana New"), 12};
inline const Font kBold{QStringLiteral("Angsana New"), 16, true};
inline const Font kTitle{QStringLiteral("Angsana New"), 22, true};
constexpr double kWidth = 205.74;    // 215.9 less the design left and right margins
constexpr double kLine = 6;          // one text line, mm
constexpr double kBoldLine = 7;      // one line of the bold face
constexpr double kEdge = 2;          // barcodes at the top of a page keep this clear of its edge
constexpr double kBarcodeWidth = 53; // from 150 mm: clear of the paper's right edge at the widest left margin

// A caption and the value beside it on one line.
void pair(Band& b, const char* cap, const QString& caption, const char* item, double x, double y, double capW,
          double valW, const Font& f = kText);
// The customer's caption and name, its code (at codeX, when withCode) and the two address lines
// under the name, from y; gives the y under them.
struct CustomerColumns {
    double captionWidth, nameWidth, codeX, codeWidth;
};
double customerBlock(Band& b, const QString& caption, double y, const CustomerColumns& c,
                     bool withCode = true);
// The logo room, the title and the shop lines at the top left of a band; the logo switch moves them.
void shopBlock(Band& b, const RepairLayout& l, bool withTitle, bool withTaxId, double y0 = 0);

// What the frame has read for the preparation of a member.
struct RepairData {
    RowSet job, lines, customer, serv, shop;
    QString servNo, serial, blank;
    int category = -1; // the repair category "0" to "3", else -1
    // The job row for a slip that prints once over it; one empty row for a job that is not there.
    RowSet jobRow() const {
        RowSet one = job;
        if (one.count() == 0)
            one.append(QVariantList(job.columns().size()));
        return one;
    }
};

void buildIntake(Report& r, const RepairLayout& l);
void buildIntakeShortForm(Report& r, const RepairLayout& l);
void buildReturn(Report& r, const RepairLayout& l);
void buildJobSheet(Report& r, const RepairLayout& l);
void buildQuotation(Report& r, const RepairLayout& l);

// A family's own preparation steps, after the frame's; each gets whether the design parts are
// to be left out (the blank-form switch) and gives it back as it leaves it.
bool prepareIntake(Report& r, const RepairLayout& l, const RepairPrintValues& v, const RepairData& d,
                   bool dataOnly);
bool prepareIntakeShortForm(Report& r, const RepairLayout& l, const RepairPrintValues& v, const RepairData& d,
                            bool dataOnly);
bool prepareReturn(Report& r, const RepairLayout& l, const RepairPrintValues& v, const RepairData& d,
                   bool dataOnly);
bool prepareJobSheet(Report& r, const RepairLayout& l, const RepairPrintValues& v, const RepairData& d,
                     bool dataOnly);
bool prepareQuotation(Report& r, const RepairLayout& l, const RepairPrintValues& v, const RepairData& d,
                      bool dataOnly);

} // namespace tamra::service::design
