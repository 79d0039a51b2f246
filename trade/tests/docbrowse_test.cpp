// Browsing, finding, deleting and printing trade documents: the series by place and on the key
// on each database (and the statement text MS SQL Server is sent), the delete in one transaction
// with the trade counters recounted, the layout-choice table, and the windows driven headless.
#include "trade/tests/tradewindowfixture.h"

#include "core/mainmenu.h"
#include "trade/docbrowse.h"
#include "trade/docsearch.h"
#include "trade/printchoice.h"
#include "trade/prints/tradelayouts.h"
#include "trade/tradedocwindow.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>

using namespace tamra::test;
using tamra::shared;
using tamra::ui::Answer;
using namespace tamra::trade;

namespace {

// The tests build their own documents through the helpers below, using numbers made of a
// four-character prefix, the kind digit and six digits, for example PUR0 + 3 + 000001.
class Browse : public TradeWindowTest {
protected:
    void SetUp() override {
        TradeWindowTest::SetUp();
        // A skip in the base SetUp returns from that function alone; without this check the code
        // below would go on to use a database that was not set up.
        if (IsSkipped())
            return;
        // Mode "1" moves with the window's own position buttons. The list-mode test sets "0" again
        // before it opens its window.
        shared().BrowseMode = "1";
        db->c->exec("UPDATE Sorvigsys SET PREFIX4 = 'PUR0', PREFIX7 = 'QUO0', LINE5 = '1', VIEW1 = '0'");
    }
    // The kind is read from the number's fifth character, so the prefix must be four characters
    // long: ABCD1000001 gives '1'. The table name is put into the text because SQL parameters can
    // stand for values but not for names.
    void header(const char* table, const QString& number, const QString& name = "Name", double total = 0,
                const QString& date = "01/03/2568") {
        db->c->exec(QStringLiteral("INSERT INTO %1 (inv_no, inv_type, inv_date, inv_time, cust_no, cust_name, "
                                   "sum_total) VALUES (?, ?, ?, '10:00:00', 'C1', ?, ?)")
                        .arg(table),
                    {number, number.mid(4, 1), date, name, total});
    }
    void sales(int n) {
        for (const QString& number : runningNumbers("ABCD1", 1, n))
            header("invoice", number);
    }
    // Takes the connection as a parameter so that a test can write the line through a second one,
    // in the role of another workstation.
    void line(tamra::db::Connection& c, const char* table, const QString& number) {
        c.exec(QStringLiteral("INSERT INTO %1 (inv_no, pro_no, pro_name, pro_qty) VALUES (?, 'P1', 'Item', 1)")
                   .arg(table),
               {number});
    }
    QTableView* list(QWidget* w) { return child<QTableView>(w, "DBGrid4"); }
    QStringList listed(QWidget* w) {
        QStringList out;
        // Column 0 holds the document number, so the result gives both which documents are listed
        // and their order.
        for (int r = 0; r < list(w)->model()->rowCount(); ++r)
            out << list(w)->model()->index(r, 0).data().toString();
        return out;
    }
    void choose(QWidget* w, int choice) {
        auto* r = child<QRadioButton>(w, QStringLiteral("RadioGroup3_%1").arg(choice).toLatin1().constData());
        // click() is used rather than setChecked(), which would change the button without sending
        // clicked().
        r->click();
    }

};

// Compares the text and parameters alone, so it runs where no such server is at hand.
TEST(BrowseSql, MsSqlPagesTheSeriesWithItsOwnClause) {
    const auto s = tamra::documents::SeriesList::atStatement(tamra::db::DbKind::MsSql, {"invoice", "inv_no"}, "ABCD1", 41);
    // The half-open range from ABCD1 up to ABCD2 bounds the search on the key, and the SUBSTRING
    // test holds the rows to the exact head. OFFSET needs the ORDER BY, and place 41, counted from
    // 0, is the 42nd row.
    EXPECT_EQ(s.sql, "SELECT inv_no FROM invoice WHERE inv_no >= ? AND inv_no < ? AND SUBSTRING(inv_no, 1, 5) = ? "
                     "ORDER BY inv_no OFFSET 41 ROWS FETCH NEXT 1 ROWS ONLY");
    EXPECT_EQ(s.params, QVariantList({"ABCD1", "ABCD2", "ABCD1"}));
}

TEST_P(Browse, TheSeriesByPlaceAndOnTheKey) {
    sales(5);
    header("invoice", "ABCD2000001");   // the other kind of the table
    header("invoice", "OLD01000009");   // an earlier prefix
    header("invoice", "ABCD1");         // the head alone sorts first
    auto s = documentSeries(*db->c, *tradeKind(1), "ABCD1");
    // Five numbers and the bare head make 6; the ABCD2 and OLD0 documents are in the same table
    // but outside the series.
    EXPECT_EQ(s.count(), 6);
    const std::pair<int, QString> places[] = {
        {0, "ABCD1"}, {1, "ABCD1000001"}, {5, "ABCD1000005"}, {6, ""}, {-1, ""}};
    for (const auto& [place, number] : places)
        EXPECT_EQ(s.at(place), number) << place;
    // Counts the numbers that sort before the given one, which is also its place: the head, 001
    // and 002 give 3. The given number need not exist, so 003X, sorting after 003, gives 4.
    EXPECT_EQ(s.countBefore("ABCD1000003"), 3);
    EXPECT_EQ(s.countBefore("ABCD1000003X"), 4); // a number no longer there still has its place
    EXPECT_EQ(s.after("ABCD1000005"), "");
    EXPECT_EQ(s.before("ABCD1000002"), "ABCD1000001");
    EXPECT_EQ(s.all(), QStringList({"ABCD1", "ABCD1000001", "ABCD1000002", "ABCD1000003", "ABCD1000004",
                                    "ABCD1000005"}));
}

TEST(NumberListTest, PutsInAndTakesOutInPlace) {
    NumberList l;
    // A reset makes the last number current, just as a window opens on its last document.
    l.reset({"A1", "A3", "A5"});
    EXPECT_EQ(l.currentNumber(), "A5");
    l.insert("A4");
    // The new number goes to its sorted place, between A3 and A5, and becomes current.
    EXPECT_EQ(l.current(), 2);
    l.insert("A4"); // already there: only made current
    EXPECT_EQ(l.size(), 4);
    // A number that is not there is reported by false and leaves the current one unchanged.
    EXPECT_FALSE(l.moveTo(QString("A2")));
    EXPECT_EQ(l.currentNumber(), "A4");
    // Taking out a number after the current one leaves the current number alone.
    l.remove("A5");
    EXPECT_EQ(l.currentNumber(), "A4");
    l.remove("A1");
    l.remove("A3");
    l.remove("A4");
    // An empty list has no current place and counts as being at both ends, so neither direction
    // offers a move.
    EXPECT_EQ(l.current(), -1);
    EXPECT_TRUE(l.atFirst() && l.atLast());
}

TEST(PositionButtonsTest, EachPressLeavesItsButtons) {
    const PositionButtons all{true, true, true, true};
    const PositionButtons none{};
    struct Case {
        PositionMove move;
        bool atEdge, shown;
        PositionButtons before, after;
    };
    // The flags stand in the order first, previous, next, last. First and Last leave on the two
    // buttons leading away from that end. Previous and Next at the edge switch off just their own
    // button; elsewhere they switch on the middle pair and leave the outer two as before.
    const Case cases[] = {
        {PositionMove::First, false, true, none, {false, false, true, true}},
        {PositionMove::Previous, true, true, all, {true, false, true, true}},
        {PositionMove::Previous, false, false, none, {false, true, true, false}},
        {PositionMove::Next, true, true, all, {true, true, false, true}},
        {PositionMove::Next, false, true, none, {false, true, true, false}},
        {PositionMove::Last, false, true, none, {true, true, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(positionButtonsAfter(c.move, c.atEdge, c.shown, c.before), c.after) << int(c.move);
    EXPECT_EQ(positionButtonsFor(0), none);
    EXPECT_EQ(positionButtonsFor(3), all);
}

TEST_P(Browse, PositionButtonsMoveOnTheKey) {
    sales(3);
    auto* w = open<Tmobile>(1);
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000003");
    EXPECT_FALSE(child<QWidget>(w, "DBNavigator1")->isVisibleTo(w));
    // ">" at the last place loads nothing and disables itself.
    click(w, "Button19");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000003");
    EXPECT_FALSE(enabled(w, "Button19"));
    // A document deleted elsewhere: "<" goes to the number before on the key, not by place.
    db->c->exec("DELETE FROM invoice WHERE inv_no = 'ABCD1000002'");
    click(w, "Button18");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000001");
    // The place just goes down by one, from 2 to 1, although 001 is at place 0. The number comes
    // from the key and the place from the last count, so they can disagree until a refresh.
    EXPECT_EQ(w->values().DocPosition, 1);
    click(w, "Button18"); // at place 0 it reloads place 0 and disables itself
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000001");
    EXPECT_FALSE(enabled(w, "Button18"));
    click(w, "Button21");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000003");
    EXPECT_EQ(w->values().DocPosition, 2); // as last counted, until refreshed
    click(w, "Button22");
    // The refresh counts again: two documents are left, so the last one is at place 1.
    EXPECT_EQ(w->values().DocCount, 2);
    EXPECT_EQ(w->values().DocPosition, 1);
    EXPECT_EQ(shared().PrintDocNo, "ABCD1000003");
}

TEST_P(Browse, ListModeKeepsItsNumbersWithoutReadingThemAgain) {
    // Must come before the window is opened, which reads the series into its list at that point.
    shared().BrowseMode = "0";
    sales(2);
    auto* w = open<Tmobile>(1);
    EXPECT_TRUE(child<QWidget>(w, "DBNavigator1")->isVisibleTo(w));
    EXPECT_FALSE(child<QWidget>(w, "Button18")->isVisibleTo(w));
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000002");
    EXPECT_FALSE(enabled(w, "nbNext"));
    // Another workstation's document is not in the list read at the set-up...
    header("invoice", "ABCD1000003");
    // Moves the counter along with the foreign document; otherwise the save below would take 003,
    // which is already used.
    db->c->exec("UPDATE que SET que_inv_n = 'ABCD1000003'");
    click(w, "SpeedButton1");
    setText(w, "Edit2", "C1");
    pressEnter(child<QWidget>(w, "Edit2"));
    setText(w, "ComboBox1", QStringLiteral("สด"));
    click(w, "Button88");
    // ...the saved one is put into it.
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000004");
    click(w, "nbPrior");
    // The list holds 001, 002 and 004, so going back from 004 skips the 003 it has not read.
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000002");
    click(w, "nbFirst");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000001");
    EXPECT_FALSE(enabled(w, "nbPrior"));
    click(w, "Button22"); // refresh reads them again
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000004");
    click(w, "nbPrior");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000003");
}

TEST_P(Browse, TheDocumentListFindsAndPicks) {
    header("invoice", "ABCD1000001", QStringLiteral("นายสมชาย"), 100.1, "05/03/2568");
    header("invoice", "ABCD1000002", "Somsak", 250, "01/04/2568");
    header("invoice", "ABCD1000003", QStringLiteral("สมศรี นายหน้า"), 100.1, "02/03/2568");
    // Matches both the name and the amount searched for, but belongs to the other series, so it
    // must stay out of the results.
    header("invoice", "ABCD2000001", QStringLiteral("นายอื่น"), 100.1);
    auto* w = open<Tmobile>(1);
    auto* pages = child<QStackedWidget>(w, "PageControl1");
    click(w, "SpeedButton5");
    EXPECT_EQ(pages->currentWidget()->objectName(), "Inv_Seek");
    EXPECT_FALSE(child<QWidget>(w, "Panel2")->isVisibleTo(w));
    // Back with nothing listed: the message, the same document.
    click(w, "Button6");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่มีรายการค้นหา..."));
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet1");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000003");
    click(w, "SpeedButton5");
    choose(w, 2); // by date: sorted as the stored text
    click(w, "Button24");
    // Text sorting compares the day first, so 01/04 comes before 02/03 and 05/03 although April is
    // the later month.
    EXPECT_EQ(listed(w), QStringList({"ABCD1000002", "ABCD1000003", "ABCD1000001"}));
    EXPECT_EQ(list(w)->model()->index(0, 4).data().toString(), "250");
    struct Search {
        int choice;
        QString typed;
        QStringList found;
    };
    // The amount is compared as a number, so 100.10 finds 100.1 and "abc" finds nothing. The
    // document number is found in small letters too.
    const Search searches[] = {
        {1, QStringLiteral("นาย"), {"ABCD1000001", "ABCD1000003"}}, // the name contains it
        {4, "100.10", {"ABCD1000001", "ABCD1000003"}},              // the amount equals it
        {4, "abc", {}},
        {3, "10:", {"ABCD1000001", "ABCD1000002", "ABCD1000003"}},
        {0, "abcd1000002", {"ABCD1000002"}},
    };
    for (const Search& s : searches) {
        choose(w, s.choice);
        // Typed after the choice is made, because choosing can itself fill the field, as the
        // number choice does below.
        setText(w, "Edit15", s.typed);
        click(w, "Button25");
        EXPECT_EQ(listed(w), s.found) << s.typed.toStdString();
    }
    choose(w, 0);
    EXPECT_EQ(text(w, "Edit15"), "ABCD1"); // the number choice starts from the series head
    messages.clear();
    setText(w, "Edit15", "");
    click(w, "Button25");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ไม่มีรายการค้นหา...")});
    // A pick from a filtered list: previous and next go on from its place in the series.
    choose(w, 1);
    setText(w, "Edit15", QStringLiteral("นาย"));
    click(w, "Button25");
    tamra::frames::selectRow(list(w), 0);
    click(w, "Button6");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000001");
    // The place is that in the whole series and not in the filtered list. Next therefore reaches
    // 002, which the search for the name had left out.
    EXPECT_EQ(w->values().DocPosition, 0);
    click(w, "Button19");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000002");
}

TEST_P(Browse, PurchaseListMatchesNamesFromTheirStart) {
    header("order0", "PUR03000001", "Alpha Supply");
    header("order0", "PUR03000002", "Beta Alpha");
    auto* w = open<Tinstock>(3);
    click(w, "SpeedButton5");
    setText(w, "Edit15", "");
    pressEnter(child<QWidget>(w, "Edit15")); // Enter with an empty field lists every document
    EXPECT_EQ(listed(w), QStringList({"PUR03000001", "PUR03000002"}));
    choose(w, 2);
    EXPECT_EQ(text(w, "Edit15"), ""); // the purchase window leaves the field as it is
    // Finds "Alpha Supply" whatever the letter case, but not "Beta Alpha", where the word is not
    // at the start. Choice 2 is the name here, while in the sale window it is the date.
    setText(w, "Edit15", "alpha");
    click(w, "Button25");
    EXPECT_EQ(listed(w), QStringList({"PUR03000001"}));
    click(w, "Button6");
    EXPECT_EQ(text(w, "DBEdit2"), "PUR03000001");
    // The list is closed after going back.
    click(w, "SpeedButton5");
    // Reopening does not bring back the earlier result, so there is nothing to pick and the
    // message appears, worded differently from the sale window's.
    click(w, "Button6");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่พบรายการที่ค้นหา...."));
}

TEST_P(Browse, DeleteRecountsTheTradeCountersInOneTransaction) {
    sales(3);
    header("order0", "PUR03000007");
    header("order0", "OLD03000009"); // numbered under an earlier prefix
    // The counters are set to values the documents do not support, so that a recount shows. The
    // two srv counters must come through untouched.
    db->c->exec("UPDATE que SET que_inv_n = 'ABCD1000003', que_inv_v = 'ABCD2000005', que_ord_n = 'PUR03000009', "
                "que_srv_n = 'SRV01000042', que_srv_v = 'SRV02000007'");
    const DocumentKind& sale = *tradeKind(1);
    // A line committed by another workstation: the delete is rolled back.
    auto other = db->db->connect();
    line(*other, "invoice1", "ABCD1000003");
    // The refusal leaves the counters alone as well: que_inv_v keeps its 05 although no ABCD2
    // document exists.
    EXPECT_EQ(deleteDocument(*db->c, sale, "ABCD1000003"), DeleteOutcome::HasLines);
    EXPECT_EQ(db->count("invoice"), 3);
    EXPECT_EQ(db->value("SELECT que_inv_v FROM que").toString(), "ABCD2000005");
    other->exec("DELETE FROM invoice1");
    EXPECT_EQ(deleteDocument(*db->c, sale, "ABCD1000003"), DeleteOutcome::Deleted);
    // A second delete of the same number is told apart from one refused for its lines, so a caller
    // can tell that the document has already gone.
    EXPECT_EQ(deleteDocument(*db->c, sale, "ABCD1000003"), DeleteOutcome::Gone);
    QSqlQuery q = db->c->exec("SELECT que_inv_n, que_inv_v, que_ord_n, que_ord_v, que_quo2_n, que_srv_n, que_srv_v "
                              "FROM que");
    ASSERT_TRUE(q.next());
    // Each trade counter falls back to the highest number left under the current prefix, or to
    // empty where there is none. OLD03000009 is higher in its digits but has the wrong prefix, so
    // que_ord_n becomes PUR03000007.
    const QStringList counters{"ABCD1000002", "", "PUR03000007", "", "", "SRV01000042", "SRV02000007"};
    for (int i = 0; i < counters.size(); ++i)
        EXPECT_EQ(q.value(i).toString(), counters[i]) << i;
}

TEST_P(Browse, TheDeleteButtonAsksTwiceAndShowsTheLastDocument) {
    sales(3);
    line(*db->c, "invoice1", "ABCD1000003");
    db->c->exec("UPDATE que SET que_inv_n = 'ABCD1000009'");
    auto* w = open<Tmobile>(1);
    click(w, "SpeedButton3"); // lines shown: refused after the first question
    // The check for lines comes between the two questions, so the second one is not asked for a
    // document that has them.
    EXPECT_EQ(messages.texts(), QStringList({deleteQuestionText(), deleteHasLinesText()}));
    click(w, "Button18");
    messages.clear();
    messages.answers = {Answer::Yes, Answer::No}; // No to the second: nothing deleted, counters recounted
    click(w, "SpeedButton3");
    EXPECT_EQ(messages.texts(), QStringList({deleteQuestionText(), deleteConfirmText()}));
    EXPECT_EQ(db->count("invoice"), 3);
    // The answer No keeps the documents but the counter is still put right, from 009 to the
    // highest existing number, 003.
    EXPECT_EQ(db->value("SELECT que_inv_n FROM que").toString(), "ABCD1000003");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000002");
    // A line saved meanwhile at another workstation: refused in the delete's transaction, and shown.
    auto other = db->db->connect();
    // The window read document 002 before this line existed, so its own check passes; the check
    // inside the delete's transaction is what stops it.
    line(*other, "invoice1", "ABCD1000002");
    messages.clear();
    click(w, "SpeedButton3");
    EXPECT_EQ(messages.last(), deleteHasLinesText());
    EXPECT_EQ(db->count("invoice"), 3);
    // After the refusal the lines are read again, so the user sees the one that stood in the way.
    EXPECT_EQ(child<QTableWidget>(w, "DBGrid2")->rowCount(), 1);
    other->exec("DELETE FROM invoice1 WHERE inv_no = 'ABCD1000002'");
    click(w, "Button22");
    click(w, "Button18");
    click(w, "SpeedButton3");
    EXPECT_EQ(db->count("invoice"), 2);
    // With one document gone the last one is shown, at place 1 of a count of 2.
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000003");
    EXPECT_EQ(w->values().DocCount, 2);
    EXPECT_EQ(w->values().DocPosition, 1);
}

TEST(PrintChoiceTest, TheLayoutTableByWindowKindButtonAndSettings) {
    struct Case {
        bool purchase;
        int kind;
        PrintButton button;
        const char *line5, *view1;
        bool handOver;
        int variant;
        const char* layout;
        bool preview;
    };
    using B = PrintButton;
    // The first button hands over variant 1, the receipt 2 and the document set 0. LINE5 picks the
    // layout, and VIEW1 "1" prints without a preview except for kinds 6 and 8.
    const Case cases[] = {
        {false, 2, B::First, "5", "0", true, 1, "TfPrnSTORE8", true},
        {false, 2, B::Receipt, "5", "0", true, 2, "TfPrnSTORE8", true},
        {false, 2, B::DocumentSet, "4", "0", true, 0, "TfPrnSTORE9s", true},
        {false, 1, B::First, "8", "1", true, 1, "TfPrnDO8b", false},
        {false, 2, B::DocumentSet, "8", "1", true, 0, "TfPrnDO8head", false},
        {false, 1, B::First, "0", "0", true, 1, "TfprnDO9s", true},
        {false, 1, B::Receipt, "9", "0", true, 2, "TfPrnDO8new", true},
        {false, 1, B::First, "6", "0", true, 1, "TfPos_Slip_Detail", true},
        {false, 1, B::First, "5", "2", true, 1, "", true},   // VIEW1 "2": nothing created
        {false, 1, B::First, "x", "0", true, 1, "", true},   // outside the table
        {false, 1, B::First, "10", "0", true, 1, "", true},  // the exact one character
        {false, 8, B::First, "5", "2", true, 1, "TfPrnQUO3", true}, // quotations always previewed
        {false, 7, B::Receipt, "5", "0", false, 1, "", true},
        {true, 4, B::First, "4", "0", true, 1, "TfPrnDO2", true},
        {true, 3, B::First, "8", "1", true, 1, "TfPos_Slip_Detail_Vat", false},
        {true, 3, B::First, "9", "0", true, 1, "", true},
        {true, 3, B::Receipt, "1", "0", false, 1, "", true},
        {true, 6, B::First, "1", "1", true, 1, "TfPrnORD3", true}, // purchase orders always previewed
        {true, 5, B::DocumentSet, "1", "0", true, 0, "", true},
    };
    for (const Case& c : cases) {
        const PrintChoice got = choosePrint(c.purchase, c.kind, c.button, c.line5, c.view1);
        // The checks sit in a loop, so the trace names the row that failed.
        SCOPED_TRACE(testing::Message() << c.purchase << " kind " << c.kind << " button " << int(c.button) << " "
                                        << c.line5 << "/" << c.view1);
        EXPECT_EQ(got.handOver, c.handOver);
        // The variant matters just when something is handed over, and the preview just when a
        // layout was picked; in the other rows those table values are fillers. A hand-over can
        // still come without a layout, as for kind 5.
        if (c.handOver)
            EXPECT_EQ(got.variant, c.variant);
        EXPECT_EQ(got.layoutClass, QString::fromLatin1(c.layout));
        if (!got.layoutClass.isEmpty())
            EXPECT_EQ(got.preview, c.preview);
    }
}

TEST(PrintChoiceTest, TheButtonsEachMomentLeavesOn) {
    using M = PrintMoment;
    // The flags stand for the first print, the receipt and the document set, in that order.
    const PrintButtonsOn off{}, first{true, false, false}, two{true, true, false}, all{true, true, true};
    struct Case {
        M moment;
        int kind;
        PrintButtonsOn before, after;
    };
    // Kind 3 shows that activation switches off buttons that were on. Accepting a line adds the
    // first print and keeps what was already on, so a sale with the receipt on ends with two.
    const Case cases[] = {
        {M::Activated, 1, off, two},          {M::Activated, 2, off, all},      {M::Activated, 3, all, off},
        {M::Activated, 6, off, first},        {M::Entering, 2, all, off},       {M::CancelledOrDeleted, 4, off, first},
        {M::CancelledOrDeleted, 7, off, off}, {M::CancelledOrDeleted, 1, off, two}, {M::Saved, 7, off, first},
        {M::LineAccepted, 2, off, first},     {M::LineAccepted, 1, {false, true, false}, two},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printButtonsAfter(c.moment, c.kind, c.before), c.after) << int(c.moment) << " kind " << c.kind;
}

TEST_P(Browse, EachWindowPrintsItsOwnDocumentAndKind) {
    sales(1);
    header("order0", "PUR04000001");
    db->c->exec("UPDATE Sorvigsys SET LINE5 = '5'");
    auto* sale = open<Tmobile>(1);
    EXPECT_TRUE(enabled(sale, "SpeedButton9"));
    EXPECT_TRUE(enabled(sale, "SpeedButton10"));
    // The document set is not offered for kind 1, which gets the first print and the receipt.
    EXPECT_FALSE(enabled(sale, "SpeedButton7"));
    db->c->exec("UPDATE Sorvigsys SET VIEW1 = '2'"); // the purchase window hands over and creates nothing
    auto* purchase = open<Tinstock>(4);
    EXPECT_FALSE(enabled(purchase, "SpeedButton9")); // a purchase prints once saved, cancelled or deleted
    // Both windows write the same shared fields and the purchase window was opened last, so the
    // number is its own at this point. Each print click must therefore write its document again,
    // which the next checks prove.
    EXPECT_EQ(shared().PrintDocNo, "PUR04000001");
    messages.clear();
    click(sale, "SpeedButton10");
    EXPECT_EQ(shared().PrintDocNo, "ABCD1000001");
    EXPECT_EQ(shared().PrintDocKind, 1);
    EXPECT_EQ(shared().PrintVariant, 2);
    // The sale window goes by the VIEW1 "0" it was opened with. With the "2" stored since then no
    // layout would be picked, and this message would not appear.
    if (!tradeLayoutBuilt("TfPrnSTORE8"))
        EXPECT_EQ(messages.texts(), QStringList{tamra::mainmenu::WindowNotBuilt});
    // Removes a preview the sale window may have opened, so that it is not left over when the
    // purchase window prints.
    for (auto& preview : previewsOf(nullptr))
        delete preview.data();
    click(purchase, "SpeedButton1");
    EXPECT_FALSE(enabled(purchase, "SpeedButton9"));
    click(purchase, "SpeedButton6");
    // Cancelling an add brings back a stored document, which is one of the moments that switch a
    // purchase's print on.
    EXPECT_TRUE(enabled(purchase, "SpeedButton9"));
    click(purchase, "SpeedButton9");
    EXPECT_EQ(shared().PrintDocNo, "PUR04000001");
    EXPECT_EQ(shared().PrintDocKind, 4);
    EXPECT_EQ(shared().PrintVariant, 1);
}

TEST_P(Browse, ACreditNoteIsNotPrintedInTheSaleWindowAndTheScaleIsRead) {
    db->c->exec("UPDATE Sorvigsys SET HAVE_VAT = '1'");
    db->c->exec("UPDATE scale SET SCALE1 = 5, SCALE5 = 50");
    header("invoice", "ABCD2000001");
    // header() stored the kind digit 2 as the type; the '0' set here is what makes the document a
    // credit note, since its number looks like a tax invoice's.
    db->c->exec("UPDATE invoice SET inv_type = '0'");
    auto* w = open<Tmobile>(1);
    for (const char* b : {"SpeedButton9", "SpeedButton10", "SpeedButton7"})
        EXPECT_FALSE(enabled(w, b)) << b;
    EXPECT_TRUE(enabled(w, "SpeedButton3")); // it can be deleted, as any document without lines
    // The steps are counted from 0, so SCALE1 is at index 0 and SCALE5 at index 4.
    EXPECT_EQ(w->values().scaleSteps[0], 5);
    EXPECT_EQ(w->values().scaleSteps[4], 50);
}

// Repeats just the TEST_P cases for each database kind; the plain TEST cases above need no
// database and run once.
INSTANTIATE_TEST_SUITE_P(Kinds, Browse, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
