/*
 * Sets up and drives one window per test. A RegisterDb comes first, because windows read their
 * connection string and dialect from the shared state it fills. The window is then shown with
 * showActive and worked by object name: child finds a widget, and the click, text, setText and
 * grid helpers all go through it. FakeDocumentForm stands at the other end of a pick, recording
 * what it was handed so that a test can compare it.
 */
#pragma once
// Driving a register window in tests: a business database of a kind, the shared state
// pointed at it, and small helpers to find and work the window's controls.
#include "core/helpers.h"
#include "core/sharedstate.h"
#include "registers/picktarget.h"
#include "registers/registerwindow.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// Kept in the global namespace because GoogleTest finds PrintTo by argument-dependent lookup, and
// QString lives there. A failed comparison then shows readable text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// The entries are joined by a bar, so a list of a and b prints as {a|b}. An empty list and a list
// holding one empty string both print as {}.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{' << l.join(QStringLiteral("|")).toStdString() << '}';
}

namespace tamra::test {

using tamra::registers::RegisterWindow;

// Points the shared state at a fresh database of the kind; Thai settings.
class RegisterDb {
public:
    // The reset comes first so that nothing from an earlier test survives. The shared fields are
    // filled last, since the connection string exists only once the database does. Build this
    // before any window that reads the shared state.
    explicit RegisterDb(DbKind kind) {
        tamra::resetShared();
        db = TestDatabase::create(kind);
        c = db->connect();
        shared().DbConnectionString = db->connectionString();
        shared().DbDialect = tamra::db::kindText(kind);
        shared().LangCode = QStringLiteral("0");
    }
    ~RegisterDb() { tamra::resetShared(); }
    // Pass the condition without its keyword: count("t") runs SELECT COUNT(*) FROM t, and a
    // non-empty where adds WHERE in front of itself. Values for its placeholders go in params.
    int count(const QString& table, const QString& where = {}, const QVariantList& params = {}) {
        return c
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                         (where.isEmpty() ? QString() : " WHERE " + where),
                     params)
            .toInt();
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return c->scalar(sql, params); }

    // Declared before c on purpose: members are destroyed in reverse order, so the connection goes
    // before the database it is open on.
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<tamra::db::Connection> c;
};

// Focus and key handling depend on an active window, hence the wait of up to two seconds. Its
// result is dropped, so a window that never becomes active does not fail the test here.
inline void showActive(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 2000);
}

// The preview windows of their own that are open for an owner (nullptr: every one).
inline QList<QPointer<QWidget>> previewsOf(QWidget* owner) {
    // Guarded pointers turn null when a dialog is deleted, so a test can hold the list while
    // previews close. The class is matched by name, which needs no print header, and only a direct
    // parent counts as owner.
    QList<QPointer<QWidget>> found;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QPrintPreviewDialog") && top->isVisible() && (!owner || top->parentWidget() == owner))
            found << top;
    return found;
}

// Searches all descendants, and a widget of another type than T counts as not found. EXPECT_NE
// records the failure without stopping the test, and null is still returned. Pass mustExist as
// false to ask whether a widget exists.
template <typename T = QWidget> T* child(QWidget* w, const char* name, bool mustExist = true) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (mustExist)
        EXPECT_NE(c, nullptr) << name;
    return c;
}

// Qt ignores click() on a disabled button, so a test that expects an effect may want to check
// enabled first.
inline void click(QWidget* w, const char* name) {
    child<QAbstractButton>(w, name)->click();
}
inline bool enabled(QWidget* w, const char* name) {
    return child<QWidget>(w, name)->isEnabled();
}

// Tries each supported widget class in turn, and any other class gives a null string. Button texts
// keep their mnemonic mark, so a button made with "&Save" returns "&Save".
inline QString text(QWidget* w, const char* name) {
    QWidget* c = child<QWidget>(w, name);
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->text();
    if (auto* b = qobject_cast<QComboBox*>(c))
        return b->currentText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(c))
        return m->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    return {};
}

inline void setText(QWidget* w, const char* name, const QString& value) {
    QWidget* c = child<QWidget>(w, name);
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        // The old text is selected and deleted first because insert adds at the cursor. With a
        // maximum length of 15, inserting 20 characters into the emptied box keeps the first 15.
        e->setFocus();
        e->selectAll();
        e->del();
        e->insert(value); // through the entry's own limit, as typing would
    } else if (auto* b = qobject_cast<QComboBox*>(c)) {
        // Reaches only an editable combo box, and changes its text without selecting an item.
        b->setEditText(value);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(c)) {
        m->setPlainText(value);
    }
}

// The search panel's grid.
inline QTableView* grid(QWidget* w) {
    return child<QTableView>(w, "DBGrid1");
}
inline QString gridText(QWidget* w, int row, int column) {
    return grid(w)->model()->index(row, column).data().toString();
}
inline QStringList gridTitles(QWidget* w) {
    QStringList titles;
    auto* m = grid(w)->model();
    for (int i = 0; m && i < m->columnCount(); ++i)
        titles << m->headerData(i, Qt::Horizontal).toString();
    return titles;
}
// A mouse click on a cell, scrolled into view first.
inline void clickGridCell(QWidget* w, int row, int column) {
    QTableView* g = grid(w);
    const QModelIndex index = g->model()->index(row, column);
    g->scrollTo(index);
    // The click goes to the viewport, since visualRect gives coordinates relative to it and not to
    // the table with its headers.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
}

inline void pressEnter(QWidget* target) {
    QTest::keyClick(target, Qt::Key_Return);
}
inline QString focusName() {
    QWidget* f = QApplication::focusWidget();
    // In an editable combo box the inner line edit holds the focus, so the combo's own name is
    // reported instead. With no focus at all the result is a null string.
    if (f && f->parentWidget() && qobject_cast<QComboBox*>(f->parentWidget()))
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}

// A document form that receives picks the way the trade-document windows do: fields Edit2 ..
// Edit14, ComboBox1 (credit term), DBEdit4 (due date) and ComboBox3 (salesperson); CalcDueDate
// from the document date and the received term.
class FakeDocumentForm : public QWidget,
                         public tamra::registers::PartnerPickTarget,
                         public tamra::registers::StaffPickTarget {
public:
    FakeDocumentForm() {
        // Every field is a plain line edit, even those named like combo boxes, so get and set can
        // look all of them up by one type.
        for (const char* n : {"Edit2", "Edit3", "Edit4", "Edit9", "Edit11", "Edit12", "Edit13", "Edit14",
                              "ComboBox1", "DBEdit4", "ComboBox3"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(n));
        }
    }
    void receivePartner(const tamra::registers::PickedPartner& p) override {
        ++partnerCalls;
        partner = p;
        set("Edit2", p.code);
        set("Edit3", p.name);
        set("Edit4", p.address1);
        set("Edit9", p.address2);
        set("Edit11", p.province);
        set("Edit12", p.postcode);
        set("Edit13", p.telephone);
        set("Edit14", p.fax);
        set("ComboBox1", p.creditTerm);
        // Must follow the setting of ComboBox1, because the term is read back from that field and
        // not from the partner passed in.
        CalcDueDate();
    }
    void receiveStaff(const QString& code, const QString& name) override {
        ++staffCalls;
        staffCode = code;
        set("ComboBox3", name);
    }
    void CalcDueDate() {
        dueDate = tamra::DueDateFromTerm(documentDate, get("ComboBox1"), this);
        set("DBEdit4", dueDate);
    }
    QString get(const char* n) const { return findChild<QLineEdit*>(QString::fromLatin1(n))->text(); }

    // Changing this from a test has no effect on dueDate until the next CalcDueDate or partner
    // pick.
    QString documentDate = QStringLiteral("15/03/2567");
    QString dueDate, staffCode;
    tamra::registers::PickedPartner partner;
    // Counting calls lets a test tell a pick that never came from one delivered twice.
    int partnerCalls = 0, staffCalls = 0;

private:
    void set(const char* n, const QString& v) { findChild<QLineEdit*>(QString::fromLatin1(n))->setText(v); }
};

} // namespace tamra::test
