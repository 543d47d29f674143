/*
 * Creates and drops a trigger that makes chosen statements fail. On SQLite it is a temporary
 * trigger; on the server it is a trigger backed by its own PL/pgSQL function.
 */
#include "support/InjectedFailure.h"

#include "dao/DBMgr.h"
#include "support/DbTest.h"

#include <QSqlQuery>

namespace {

bool Run(const QString& sql) {
    QSqlQuery query(DBMgr::Instance().GetConnection());
    const bool done = query.exec(sql);
    // A failed setup statement is reported at once as a test failure.
    EXPECT_TRUE(done) << sql.toStdString();
    return done;
}

} // namespace

bool InjectFailure(const QString& when) {
    if (!DbTest::OnServer())
        return Run(QStringLiteral("create temp trigger injected %1 begin "
                                  "select raise(abort, 'injected failure'); end")
                       .arg(when));
    // A server trigger runs a function; its name is free in a new database.
    return Run(QStringLiteral("create or replace function injected_failure() returns trigger "
                              "language plpgsql as $$ begin raise exception 'injected failure'; "
                              "end $$")) &&
           Run(QStringLiteral("create trigger injected %1 for each row execute function "
                              "injected_failure()")
                   .arg(when));
}

bool RemoveInjectedFailure(const QString& when) {
    if (!DbTest::OnServer())
        return Run(QStringLiteral("drop trigger injected"));
    // PostgreSQL drops a trigger only together with its table, taken as the last word of `when`:
    // "before insert on Table" gives "Table".
    return Run(QStringLiteral("drop trigger injected on ") + when.section(u' ', -1));
}
