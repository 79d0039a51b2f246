#pragma once
// A fresh business database of each kind for the document rules, and the QString printer.
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace tamra::test {

class DocumentsDb : public testing::TestWithParam<DbKind> {
protected:
    // False when the kind's server is not here (the test is then skipped).
    bool open() {
        if (skipWithoutServer(GetParam()))
            return false;
        database = TestDatabase::create(GetParam());
        c = database->connect();
        return true;
    }
    void SetUp() override { open(); }

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<tamra::db::Connection> c;
    ScriptedMessages messages;
};

inline std::string kindName(const testing::TestParamInfo<DbKind>& info) {
    return kindLabel(info.param);
}

} // namespace tamra::test
