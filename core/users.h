#pragma once
// The user table `market` and the staff names the login shows: queries and rules of the
// login window, on the window's own connection.
#include "core/rights.h"
#include "platform/db.h"

#include <QString>

#include <optional>
#include <vector>

namespace tamra::users {

struct User {
    QString usrname;
    QString passwd; // as stored: a hash, or a clear password of an older database; never shown
    QString name;
    QString perNo;
    QString typeUser;
    rights::Rights rights{};
    int level() const { return typeUser.trimmed().toInt(); }
};

// Every user, in employee-code order.
std::vector<User> loadAll(tamra::db::Connection& c);

// The first user (lowest employee code) whose login name and password match, letter case
// ignored in both. A match on a clear password (also an empty or NULL one) has its hash
// written at once; when that write does not change exactly that row, DbError is thrown and
// nobody is logged in. A refused login takes as long whether or not the name exists.
std::optional<User> login(tamra::db::Connection& c, const QString& name, const QString& password);

// sale_name of the staff row with that code; std::nullopt when there is none.
std::optional<QString> staffName(tamra::db::Connection& c, const QString& saleNo);
// Empty when there is no staff row.
QString SalespersonNameOf(tamra::db::Connection& c, const QString& saleNo);

struct Staff {
    QString saleNo, saleName;
};
std::vector<Staff> loadStaff(tamra::db::Connection& c); // in code order

bool hasLoginFor(tamra::db::Connection& c, const QString& perNo);

// What the administration page saves. An empty password on an edit keeps the stored one.
struct Edit {
    QString perNo, name, usrname, password, typeUser;
    rights::Rights rights{};
};
void insertUser(tamra::db::Connection& c, const Edit& e);
// Updates the one row with that login name and employee code; throws DbError unless exactly
// one row was changed (nothing is then written).
void updateUser(tamra::db::Connection& c, const QString& usrname, const QString& perNo, const Edit& e);
// Deletes the one row with that login name and employee code, same rule.
void deleteUser(tamra::db::Connection& c, const QString& usrname, const QString& perNo);

// True when the row is the only administrator of the table.
bool isOnlyAdministrator(const std::vector<User>& all, const User& row);

} // namespace tamra::users
