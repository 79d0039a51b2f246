// The next-appointment report: both ends of the range, the order by date, the telephone.
#include "service/tests/repairfixture.h"

#include "service/reports/trep_appointment.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFocusEvent>
#include <QPointer>

using namespace tamra::test;
using namespace tamra::service;

namespace {

class Appointments : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RepairDb>(GetParam());
        db->addCustomer("A1", "สมชาย", "081-111");
        const struct {
            const char *no, *cust, *next, *time;
        } jobs[] = {{"S0011000001", "A1", "01/03/2567", "10:00"},
                    {"S0011000002", "Z9", "31/03/2567", "09:00"}, // customer no longer registered
                    {"S0011000003", "A1", "02/01/2567", "08:00"}, // January: outside
                    {"S0011000004", "A1", "", ""},                // no appointment
                    {"S0011000005", "A1", "15/02/2567", "11:00"}};
        for (const auto& j : jobs) {
            db->addJob({j.no, "01/01/2567", j.cust, "ลูกค้า"});
            db->c->exec("UPDATE service SET next_date = ?, next_time = ? WHERE serv_no = ?",
                        {QString::fromLatin1(j.next), QString::fromLatin1(j.time), QString::fromLatin1(j.no)});
        }
    }
    void TearDown() override {
        delete w.data();
        db.reset();
    }
    QStringList jobs() {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << w->result().value(r, "SERV_NO").toString();
        return out;
    }
    std::unique_ptr<RepairDb> db;
    ScriptedMessages messages;
    QPointer<Trep_appointment> w;
};

TEST_P(Appointments, RangeTakesBothEndsSortsByTheDateAndShowsTheTelephone) {
    w = new Trep_appointment;
    showActive(w);
    EXPECT_FALSE(enabled(w, "PrintButton"));
    child<QDateEdit>(w, "DateTimePicker1")->setDate(be(15, 2, 2567));
    child<QDateEdit>(w, "DateTimePicker2")->setDate(be(31, 3, 2567));
    click(w, "Order1"); // by appointment date: runs at once
    EXPECT_EQ(jobs(), (QStringList{"S0011000005", "S0011000001", "S0011000002"})); // not by "dd/" text
    EXPECT_EQ(text(w, "Telephone"), QStringLiteral("081-111"));
    grid(w)->setCurrentIndex(grid(w)->model()->index(2, 0));
    EXPECT_EQ(text(w, "Telephone"), QString()); // no such customer
    EXPECT_TRUE(enabled(w, "ExportButton"));
    child<QDateEdit>(w, "DateTimePicker1")->setDate(be(1, 4, 2567));
    click(w, "ProcessButton");
    EXPECT_TRUE(jobs().isEmpty());
    EXPECT_FALSE(enabled(w, "PrintButton"));
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

// The report runs when either picker's calendar closes, not while the focus passes through the
// boxes or a date is typed.
TEST_P(Appointments, RunsWhenACalendarClosesNotWhenTabbingThrough) {
    w = new Trep_appointment;
    showActive(w);
    auto* from = child<QDateEdit>(w, "DateTimePicker1");
    auto* to = child<QDateEdit>(w, "DateTimePicker2");
    from->setDate(be(1, 2, 2567));
    to->setDate(be(31, 3, 2567));
    from->setFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(from, &out);
    emit from->editingFinished();
    EXPECT_TRUE(jobs().isEmpty());
    EXPECT_FALSE(enabled(w, "PrintButton"));

    QCalendarWidget* calendar = to->calendarWidget();
    calendar->window()->show();
    emit calendar->clicked(be(31, 3, 2567)); // a day picked: the calendar closes
    EXPECT_FALSE(calendar->window()->isVisible());
    EXPECT_EQ(jobs(), (QStringList{"S0011000001", "S0011000002", "S0011000005"}));
    db->c->exec("UPDATE service SET next_date = '' WHERE serv_no = 'S0011000001'");
    calendar = from->calendarWidget();
    calendar->window()->show();
    calendar->window()->close(); // left without a pick
    EXPECT_EQ(jobs(), (QStringList{"S0011000002", "S0011000005"}));
    EXPECT_TRUE(enabled(w, "PrintButton"));

    // The print is a preview window of its own: the report window stays usable, and the preview
    // closes with it.
    click(w, "PrintButton");
    const auto previews = previewsOf(w);
    ASSERT_EQ(previews.size(), 1);
    QPointer<QWidget> preview = previews[0];
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    w->close();
    EXPECT_FALSE(preview && preview->isVisible());
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, Appointments, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
