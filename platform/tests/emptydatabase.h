#pragma once
// An empty database of the test's kind and one connection to it (the test is skipped when the
// kind's server was not started).
#include "platform/db.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

class EmptyDatabase : public testing::TestWithParam<tamra::db::DbKind> {
protected:
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        database = tamra::test::TestDatabase::create(GetParam(), false);
        c = database->connect();
        ASSERT_TRUE(c->isOpen()) << c->lastError().toStdString();
    }
    bool ready() const { return c && c->isOpen(); }

    std::unique_ptr<tamra::test::TestDatabase> database;
    std::unique_ptr<tamra::db::Connection> c;
};
