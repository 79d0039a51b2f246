/*
 * Reads and changes the user table and looks up staff names. All user reads share one column list
 * and one row reader, which depend on each other's order. Edits and deletes go through changeOne,
 * which commits when exactly one row was hit. The login works on copies of the matching rows, and
 * replaces a stored clear password by its hash before it returns the user.
 */
#include "users.h"

#include "core/passwords.h"
#include "platform/sqldialect.h"

#include <QSqlRecord>

namespace tamra::users {
namespace {

using tamra::db::Connection;
using tamra::db::emptyIfNull;

QString rightColumns() {
    return rights::columnNames().join(QStringLiteral(", "));
}

// rowOf reads these columns by position, so both must change together: five fixed columns, then
// the rights from position 5.
QString selectUsers() {
    return QStringLiteral("SELECT usrname, passwd, name, per_no, type_user, ") + rightColumns() +
           QStringLiteral(" FROM market");
}

User rowOf(const QSqlQuery& q) {
    User u;
    u.usrname = q.value(0).toString();
    u.passwd = q.value(1).toString();
    u.name = q.value(2).toString();
    u.perNo = q.value(3).toString();
    u.typeUser = q.value(4).toString();
    // rights[0] is ac1, and rights[14], which is ac15, comes from position 19. A value other than
    // 1, NULL included, counts as not granted.
    for (int i = 0; i < rights::Count; ++i)
        u.rights[i] = q.value(5 + i).toInt() == 1;
    return u;
}

// Same order as rights::columnNames, so the values can be bound to a statement built from those
// names.
QVariantList rightValues(const rights::Rights& r) {
    QVariantList v;
    for (bool on : r)
        v << (on ? 1 : 0);
    return v;
}

// The count is checked before the commit, so the exception leaves the transaction uncommitted.
// With two rows of the same login name and code, n is 2 and neither row is changed.
void changeOne(Connection& c, const QString& sql, const QVariantList& params) {
    tamra::db::Transaction t(c);
    const int n = c.execCount(sql, params);
    if (n != 1)
        throw tamra::db::DbError(QStringLiteral("%1 rows match the user instead of one").arg(n));
    t.commit();
}

} // namespace

std::vector<User> loadAll(Connection& c) {
    std::vector<User> out;
    QSqlQuery q = c.exec(selectUsers() + QStringLiteral(" ORDER BY per_no"));
    while (q.next())
        out.push_back(rowOf(q));
    return out;
}

namespace {

// A user row as the login found it, with which of its key columns hold NULL (older databases).
struct Candidate {
    // rowOf turns NULL into an empty string, so the flags beside the user keep the difference that
    // the WHERE clause needs.
    User user;
    bool perNoNull = false;
    bool passwdNull = false;
};

// column = value, or column IS NULL for a NULL read from the row: NULL never equals a parameter.
QString keyTerm(const QString& column, bool isNull, const QString& value, QVariantList& params) {
    if (isNull)
        return column + QStringLiteral(" IS NULL");
    params << emptyIfNull(value);
    return column + QStringLiteral(" = ?");
}

// Writes the hash over the clear password of exactly that row, or throws DbError and writes nothing.
void upgradePassword(Connection& c, const Candidate& row, const QString& hashed) {
    QVariantList params{hashed};
    // A braced list is evaluated from left to right, so the parameters are added in the order of
    // their marks, after the hash for SET. A NULL column adds none: with per_no NULL, the three
    // parameters are hash, usrname and passwd.
    const QStringList terms{keyTerm(QStringLiteral("usrname"), false, row.user.usrname, params),
                            keyTerm(QStringLiteral("per_no"), row.perNoNull, row.user.perNo, params),
                            keyTerm(QStringLiteral("passwd"), row.passwdNull, row.user.passwd, params)};
    tamra::db::Transaction t(c);
    // The old password is part of the key, so if it was changed after the login read it, no row
    // matches and the newer value stays.
    const int n = c.execCount(QStringLiteral("UPDATE market SET passwd = ? WHERE ") +
                                  terms.join(QStringLiteral(" AND ")),
                              params);
    if (n != 1)
        throw tamra::db::DbError(QStringLiteral("%1 rows match the user instead of one").arg(n));
    t.commit();
}

} // namespace

std::optional<User> login(Connection& c, const QString& name, const QString& password) {
    const auto kind = c.kind();
    std::vector<Candidate> candidates;
    {
        // The inner block ends the query before upgradePassword starts its own transaction on the
        // same connection.
        QSqlQuery q =
            c.exec(selectUsers() + QStringLiteral(" WHERE ") +
                       tamra::sql::upper(kind, QStringLiteral("usrname")) + QStringLiteral(" = ") +
                       tamra::sql::upper(kind, QStringLiteral("?")) + QStringLiteral(" ORDER BY per_no"),
                   {emptyIfNull(name)});
        while (q.next())
            candidates.push_back({rowOf(q), q.value(3).isNull(), q.value(1).isNull()});
    }
    bool hashChecked = false;
    for (Candidate& row : candidates) {
        User& u = row.user;
        // The database compares by its own rules; a row that differs from the typed name in more
        // than letter case is dropped here.
        if (u.usrname.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Recorded before the password is verified, so that a row with a wrong password counts
        // too.
        hashChecked = hashChecked || passwords::isHash(u.passwd);
        const passwords::Check check = passwords::verify(u.passwd, password);
        if (!check.ok)
            continue;
        // The write comes before the return: if it throws, the login ends with the exception. The
        // copy then gets the hash, so the returned user matches the stored row.
        if (check.needsUpgrade) {
            const QString hashed = passwords::hash(password);
            upgradePassword(c, row, hashed);
            u.passwd = hashed;
        }
        return u;
    }
    // Reached with no match. If no row held a hash (name unknown, or clear passwords), the time of
    // a hash check is still spent here.
    if (!hashChecked)
        passwords::spendCheckTime(password);
    return std::nullopt;
}

// A staff row whose name is NULL gives an empty string, not nullopt, so a caller can tell it from
// a missing row. SalespersonNameOf gives up that difference.
std::optional<QString> staffName(Connection& c, const QString& saleNo) {
    QSqlQuery q =
        c.exec(QStringLiteral("SELECT sale_name FROM sale WHERE sale_no = ?"), {emptyIfNull(saleNo)});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

QString SalespersonNameOf(Connection& c, const QString& saleNo) {
    return staffName(c, saleNo).value_or(QString());
}

std::vector<Staff> loadStaff(Connection& c) {
    std::vector<Staff> out;
    QSqlQuery q = c.exec(QStringLiteral("SELECT sale_no, sale_name FROM sale ORDER BY sale_no"));
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString()});
    return out;
}

bool hasLoginFor(Connection& c, const QString& perNo) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM market WHERE per_no = ?"), {emptyIfNull(perNo)})
               .toInt() > 0;
}

// The password is hashed even when empty, unlike in updateUser, where empty means no change.
void insertUser(Connection& c, const Edit& e) {
    QStringList marks;
    for (int i = 0; i < rights::Count; ++i)
        marks << QStringLiteral("?");
    QVariantList params{emptyIfNull(e.perNo), emptyIfNull(e.name), emptyIfNull(e.usrname),
                        passwords::hash(e.password), emptyIfNull(e.typeUser)};
    // Appends the values one by one, not as one nested list, so each right meets its own mark.
    params << rightValues(e.rights);
    tamra::db::Transaction t(c);
    c.exec(QStringLiteral("INSERT INTO market (per_no, name, usrname, passwd, type_user, ") + rightColumns() +
               QStringLiteral(") VALUES (?, ?, ?, ?, ?, ") + marks.join(QStringLiteral(", ")) +
               QStringLiteral(")"),
           params);
    t.commit();
}

// usrname and perNo are the key as it was loaded, while e may carry new values for both.
void updateUser(Connection& c, const QString& usrname, const QString& perNo, const Edit& e) {
    QStringList sets{QStringLiteral("per_no = ?"), QStringLiteral("name = ?"), QStringLiteral("usrname = ?"),
                     QStringLiteral("type_user = ?")};
    QVariantList params{emptyIfNull(e.perNo), emptyIfNull(e.name), emptyIfNull(e.usrname),
                        emptyIfNull(e.typeUser)};
    // The mark and its value are added together. Marks count by position, so the order of sets and
    // params must stay equal, with the two key values last for the WHERE clause.
    if (!e.password.isEmpty()) {
        sets << QStringLiteral("passwd = ?");
        params << passwords::hash(e.password);
    }
    for (int i = 1; i <= rights::Count; ++i)
        sets << rights::columnName(i) + QStringLiteral(" = ?");
    params << rightValues(e.rights);
    params << emptyIfNull(usrname) << emptyIfNull(perNo);
    changeOne(c,
              QStringLiteral("UPDATE market SET ") + sets.join(QStringLiteral(", ")) +
                  QStringLiteral(" WHERE usrname = ? AND per_no = ?"),
              params);
}

void deleteUser(Connection& c, const QString& usrname, const QString& perNo) {
    changeOne(c, QStringLiteral("DELETE FROM market WHERE usrname = ? AND per_no = ?"),
              {emptyIfNull(usrname), emptyIfNull(perNo)});
}

// Counts in the list it is given, not in the database, so the list should be freshly loaded. With
// two administrators the answer is false for either; with one it is true for that row and false
// for the others.
bool isOnlyAdministrator(const std::vector<User>& all, const User& row) {
    int admins = 0;
    for (const User& u : all)
        if (u.typeUser.trimmed() == QLatin1String("1"))
            ++admins;
    return admins == 1 && row.typeUser.trimmed() == QLatin1String("1");
}

} // namespace tamra::users
