/*
 * Lays out a printed user list with two print lines per user, because the rights do not fit beside
 * the name on one. build reads the rows from the database and describes the title, header and
 * detail bands; preview builds the report and opens it. Header and detail place the rights through
 * the same rightCell, which keeps each number above its value.
 */
#include "userlist.h"

#include "core/rights.h"

namespace tamra::userlist {

using namespace tamra::report;

namespace {
// Horizontal positions in the 190 that A4's width of 210 leaves after two margins of 10.
constexpr double CodeX = 0, NameX = 22, LoginX = 74, FirstRightX = 106, SecondLineX = 22, RightW = 8;
const Font Body{QStringLiteral("Tahoma"), 9};
const Font Head{QStringLiteral("Tahoma"), 9, true};

// Where right ac<number> stands in a block: ac1..ac10 on the first line, ac11..ac30 on the second.
QRectF rightCell(int number) {
    // Right 1 starts at 106 and right 10 at 106 + 9 * 8 = 178. Right 11 starts the second line at
    // 22, and right 30 stands at 22 + 19 * 8 = 174, ending at 182, within the width.
    return number <= 10 ? QRectF(FirstRightX + (number - 1) * RightW, 0, RightW, 5)
                        : QRectF(SecondLineX + (number - 11) * RightW, 5, RightW, 5);
}
} // namespace

std::unique_ptr<Report> build(tamra::db::Connection& c) {
    auto r = std::make_unique<Report>();
    r->title = Title;
    r->page = PageSetup::a4().withMargins(10, 10, 10, 10);

    // The detail fields below find their values by these column names.
    const QStringList cols =
        QStringList{QStringLiteral("per_no"), QStringLiteral("name"), QStringLiteral("usrname")} +
        rights::columnNames();
    r->setRows(RowSet::fromQuery(c, QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) +
                                        QStringLiteral(" FROM market ORDER BY per_no")));

    Band& title = r->addBand(BandKind::Title, 12);
    title.text(QStringLiteral("title"), {0, 0, 190, 9}, Title).withFont({QStringLiteral("Tahoma"), 14, true});

    // Two lines of 5 fill 10 of the height of 11; the rule at 10.5 lies just below them.
    Band& head = r->addBand(BandKind::ColumnHeader, 11);
    head.text(QStringLiteral("hCode"), {CodeX, 0, 20, 5}, QStringLiteral("รหัส")).withFont(Head);
    head.text(QStringLiteral("hName"), {NameX, 0, 50, 5}, QStringLiteral("ชื่อ")).withFont(Head);
    head.text(QStringLiteral("hLogin"), {LoginX, 0, 30, 5}, QStringLiteral("Login")).withFont(Head);
    for (int i = 1; i <= rights::Count; ++i)
        head.text(QStringLiteral("h") + rights::columnName(i), rightCell(i), QString::number(i))
            .withFont(Head)
            .withAlign(Align::Center);
    head.hline(QStringLiteral("hLine"), 0, 10.5, 190);

    Band& line = r->addBand(BandKind::Detail, 11);
    line.field(QStringLiteral("per_no"), {CodeX, 0, 20, 5}, QStringLiteral("per_no")).withFont(Body);
    line.field(QStringLiteral("name"), {NameX, 0, 50, 5}, QStringLiteral("name")).withFont(Body);
    line.field(QStringLiteral("usrname"), {LoginX, 0, 30, 5}, QStringLiteral("usrname")).withFont(Body);
    for (int i = 1; i <= rights::Count; ++i)
        line.field(rights::columnName(i), rightCell(i), rights::columnName(i))
            .withFont(Body)
            .withAlign(Align::Center);
    return r;
}

// False means that no preview window was opened; a database error from build passes on to the
// caller.
bool preview(tamra::db::Connection& c, QWidget* parent) {
    return build(c)->openPreview(parent) != nullptr;
}

} // namespace tamra::userlist
