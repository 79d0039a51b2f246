#pragma once
// The printed list of users and their menu rights (no passwords), from the login window.
#include "platform/report/report.h"

#include <memory>

namespace tamra::userlist {

inline const QString Title = QStringLiteral("รายชื่อและสิทธิเข้าใช้งานเมนูต่าง ๆ");

// One block per user in employee-code order: code, name, login name and ac1..ac10 on the first
// line, ac11..ac30 on the second. Reads the users when built; throws db::DbError.
std::unique_ptr<tamra::report::Report> build(tamra::db::Connection& c);
bool preview(tamra::db::Connection& c, QWidget* parent);

} // namespace tamra::userlist
