<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BackupCommand</name>
    <message>
        <source>用法：vendalo-cli backup [--to 文件夹] [--keep 份数]

在线备份数据库：桌面程序运行时也可以备份。备份文件为
“Vendalo-YYYYMMDD-HHMMSS.data”，与程序登录时的备份相同；然后像程序一样
删除最旧的备份，只保留最新的若干份（设置文件 Vendalo.ini 的 Backup/Keep，
默认 10 份）。只删除本程序写的备份文件。

选项：
  --to 文件夹     备份到这个文件夹（默认：设置文件中的备份文件夹；
                  用 --db 指定其他数据库时必须给出）
  --keep 份数     保留的备份份数（默认：设置文件中的份数）
</source>
        <translation>Usage: vendalo-cli backup [--to folder] [--keep count]

Backs up the database online: this works while the desktop program runs too. The
backup file is &quot;Vendalo-YYYYMMDD-HHMMSS.data&quot;, as the program makes at login; then,
as the program does, the oldest backups are deleted and only the newest ones kept
(Backup/Keep in the settings file Vendalo.ini, 10 by default). Only backup files
written by this program are deleted.

Options:
  --to folder     back up into this folder (default: the settings file&apos;s backup
                  folder; required when --db names another database)
  --keep count    the number of backups kept (default: the settings file&apos;s)
</translation>
    </message>
    <message>
        <source>--db 指定了其他数据库，请用 --to 指定它的备份文件夹</source>
        <translation>--db names another database; give its backup folder with --to</translation>
    </message>
    <message>
        <source>数据库文件就在备份文件夹中，旧备份的删除可能会误删它；请另选备份文件夹：%1</source>
        <translation>the database file is in the backup folder, where deleting old backups could delete it; choose another backup folder: %1</translation>
    </message>
    <message>
        <source>数据库一直忙，无法备份，请稍后再试</source>
        <translation>The database stayed busy and could not be backed up; try again later.</translation>
    </message>
    <message>
        <source>已备份到 %1</source>
        <translation>Backed up to %1</translation>
    </message>
    <message>
        <source>已删除旧备份 %1</source>
        <translation>Deleted old backup %1</translation>
    </message>
    <message>
        <source>备份失败：%1</source>
        <translation>Backup failed: %1</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>用法：vendalo-cli check [--json]

检查数据库，只读，桌面程序运行时也可以检查：
  schema     打开时的检查：数据库结构版本、数据表、列、触发器、快速检查
  integrity  完整性检查：每一页、每个索引
  ledger     帐目核对：库存金额、往来余额、月度余额、每月收付款
  books      帐簿恒等式：每月所有者权益的变动 = 利润 + 调入 − 调出
帐目在同一时刻读取，不受桌面程序同时写入的影响。
退出码 0 表示没有发现问题，1 表示发现问题（数据库无法打开也算问题，
文件不存在除外），3 表示数据库文件不存在，4 表示检查无法进行。

选项：
  --json          以 JSON 输出：database、ok、problems（问题数）、checks（每项的
                  name、title、status：ok/problems/skipped、problems：每个问题的
                  text，帐目问题另有 kind、expected、found 等）
</source>
        <translation>Usage: vendalo-cli check [--json]

Checks the database, read-only; this works while the desktop program runs too:
  schema     the checks at opening: schema version, tables, columns, triggers, quick check
  integrity  integrity check: every page, every index
  ledger     ledger check: stock values, party balances, monthly balances, monthly cash
  books      books identity: each month&apos;s change in owner&apos;s equity = profit + in - out
The accounts are read at one moment, unaffected by the desktop program writing meanwhile.
Exit code 0 means no problem found, 1 problems found (a database that cannot be
opened counts as a problem, a missing file excepted), 3 the database file does not
exist, 4 the check could not run.

Options:
  --json          output as JSON: database, ok, problems (their number), checks (each
                  with name, title, status: ok/problems/skipped, problems: each
                  problem&apos;s text; ledger problems also kind, expected, found, ...)
</translation>
    </message>
    <message>
        <source>数据库结构（版本、数据表、列、触发器）</source>
        <translation>Schema (version, tables, columns, triggers)</translation>
    </message>
    <message>
        <source>完整性检查（每一页、每个索引）</source>
        <translation>Integrity (every page, every index)</translation>
    </message>
    <message>
        <source>帐目核对（库存金额、往来余额、月度余额、收付款）</source>
        <translation>Ledger (stock values, party balances, monthly balances, cash)</translation>
    </message>
    <message>
        <source>帐簿恒等式（所有者权益变动 = 利润 + 调入 − 调出）</source>
        <translation>Books identity (change in owner&apos;s equity = profit + in - out)</translation>
    </message>
    <message>
        <source>检查无法完成：%1</source>
        <translation>The check could not be completed: %1</translation>
    </message>
    <message>
        <source>数据库：%1</source>
        <translation>Database: %1</translation>
    </message>
    <message>
        <source>未检查</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>发现 %1 个问题</source>
        <translation>%1 problem(s) found</translation>
    </message>
    <message>
        <source>……另有 %1 个问题（--json 列出全部）</source>
        <translation>... and %1 more problem(s) (--json lists all)</translation>
    </message>
    <message>
        <source>检查通过，没有发现问题。</source>
        <translation>Check passed, no problem found.</translation>
    </message>
    <message>
        <source>发现 %1 个问题。</source>
        <translation>%1 problem(s) found.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>未知的选项：%1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>用法见 vendalo-cli %1 --help</source>
        <translation>See vendalo-cli %1 --help for usage.</translation>
    </message>
    <message>
        <source>缺少%1</source>
        <translation>missing %1</translation>
    </message>
    <message>
        <source>多余的参数：%1</source>
        <translation>extra arguments: %1</translation>
    </message>
    <message>
        <source>--%1 的日期无效：%2（应为 YYYY-MM-DD）</source>
        <translation>invalid date for --%1: %2 (expected YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>--%1 应为不小于 %2 的整数：%3</source>
        <translation>--%1 must be a whole number of at least %2: %3</translation>
    </message>
    <message>
        <source>  --db 文件       使用这个数据库文件，而不是设置文件（Vendalo.ini）中的数据库
  -h, --help      显示帮助</source>
        <translation>  --db file       use this database file, not the one in the settings file (Vendalo.ini)
  -h, --help      show help</translation>
    </message>
    <message>
        <source>vendalo-cli %1：%2</source>
        <translation>vendalo-cli %1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>用法：vendalo-cli export 报表 [--from 日期] [--to 日期] [--format csv|xlsx] [-o 文件]

按稳定的名称导出报表，与对应窗体显示的列相同（包括合计行）。逐行读取、逐行写出，
大报表也不占多少内存。只读，桌面程序运行时也可以导出。

报表：
</source>
        <translation>Usage: vendalo-cli export listing [--from date] [--to date] [--format csv|xlsx] [-o file]

Exports a listing by a stable name, with the columns its form shows (total row included).
Read and written row by row, so a large listing takes little memory. Read-only; this
works while the desktop program runs too.

Listings:
</translation>
    </message>
    <message>
        <source>报表名称</source>
        <translation>listing name</translation>
    </message>
    <message>
        <source>未知的报表：%1（可用：%2）</source>
        <translation>unknown listing: %1 (available: %2)</translation>
    </message>
    <message>
        <source>开始日期 %1 晚于结束日期 %2</source>
        <translation>start date %1 is after end date %2</translation>
    </message>
    <message>
        <source>未知的格式：%1（可用：csv、xlsx）</source>
        <translation>unknown format: %1 (available: csv, xlsx)</translation>
    </message>
    <message>
        <source>xlsx 格式需要用 -o 指定文件</source>
        <translation>the xlsx format needs a file given with -o</translation>
    </message>
    <message>
        <source>已导出%1 %2 行到 %3</source>
        <translation>Exported %2 rows of %1 to %3</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>从 --from 到 --to</source>
        <translation>from --from to --to</translation>
    </message>
    <message>
        <source>--to 所在的年度</source>
        <translation>the year of --to</translation>
    </message>
    <message>
        <source>--to 所在的月份</source>
        <translation>the month of --to</translation>
    </message>
    <message>
        <source>当前，不用日期</source>
        <translation>current, no dates</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>；--pick 编号：%1</source>
        <translation>; --pick id: %1</translation>
    </message>
    <message>
        <source>；--option %1</source>
        <translation>; --option %1</translation>
    </message>
    <message>
        <source>

选项：
  --from 日期      开始日期 YYYY-MM-DD（默认：--to 所在月的第一天）
  --to 日期        结束日期 YYYY-MM-DD（默认：今天）
  --format 格式    csv 或 xlsx（默认：-o 文件以 .xlsx 结尾时为 xlsx，否则为 csv）
  -o, --output 文件  写到这个文件（已有的文件被替换）；不给或为“-”时 CSV 写到
                   标准输出。CSV 为 UTF-8，文件带字节顺序标记，Excel 可直接打开。
  --pick 编号      只查一个客户、供应商、员工或用户的报表：它的编号
  --option 序号    有几种查法的报表：第几种（从 0 起，默认 0）
</source>
        <translation>

Options:
  --from date      start date YYYY-MM-DD (default: the first day of --to&apos;s month)
  --to date        end date YYYY-MM-DD (default: today)
  --format format  csv or xlsx (default: xlsx when the -o file ends in .xlsx, else csv)
  -o, --output file  write to this file (an existing file is replaced); without it, or
                   with &quot;-&quot;, CSV goes to standard output. CSV is UTF-8; a file gets a
                   byte-order mark, so Excel opens it directly.
  --pick id        for a listing about one client, supplier, employee or user: its id
  --option n       for a listing with several views: which one (from 0, default 0)
</translation>
    </message>
    <message>
        <source>报表 %1 不按单个对象查询，不能用 --pick</source>
        <translation>listing %1 is not about one client, supplier, employee or user: --pick does not apply</translation>
    </message>
    <message>
        <source>--pick 应为编号：%1</source>
        <translation>--pick takes an id: %1</translation>
    </message>
    <message>
        <source>报表 %1 的 --option 应为 0 到 %2</source>
        <translation>--option of listing %1 takes 0 to %2</translation>
    </message>
    <message>
        <source>报表 %1 需要 --pick 编号（%2）</source>
        <translation>listing %1 needs --pick id (%2)</translation>
    </message>
    <message>
        <source>，可选：%1</source>
        <translation>; choices: %1</translation>
    </message>
</context>
<context>
    <name>ExportFileCommand</name>
    <message>
        <source>用法：vendalo-cli export-file --from-server [--host 主机 ...] -o 文件

导出为本机数据文件：把数据库服务器上的数据库写成一个完整的数据库文件（与本机
数据文件格式相同），可以作为备份保存，也可以用桌面程序打开。所有数据表在同一
时刻读取，不受其他工作站同时写入的影响；复制后比较每个数据表的行数并在两边核对
帐目。文件已经存在时拒绝执行；失败时不留下文件。
退出码：0 完成，2 用法错误，3 无法连接数据库服务器，4 导出没有完成。

  -o 文件         要写入的新数据库文件
</source>
        <translation>Usage: vendalo-cli export-file --from-server [--host host ...] -o file

Export to a local file: writes the database on the database server into a complete
database file (the same format as a local data file), to keep as a backup or to open
with the desktop program. All tables are read at one moment, whatever other
workstations write meanwhile; afterwards every table&apos;s row count is compared and the
ledger is checked on both sides. Refused when the file exists; a failure leaves no file.
Exit codes: 0 done, 2 usage error, 3 the server cannot be reached, 4 export not completed.

  -o file         the new database file to write
</translation>
    </message>
    <message>
        <source>
其他选项：
</source>
        <translation>
Other options:
</translation>
    </message>
    <message>
        <source>缺少 --from-server</source>
        <translation>missing --from-server</translation>
    </message>
    <message>
        <source>缺少 -o 文件</source>
        <translation>missing -o file</translation>
    </message>
    <message>
        <source>文件已经存在，没有改动：%1</source>
        <translation>The file exists and was left unchanged: %1</translation>
    </message>
    <message>
        <source>导出没有完成，没有写入文件：%1</source>
        <translation>The export did not finish; no file was written: %1</translation>
    </message>
    <message>
        <source>已把数据库服务器 %1 导出为 %2：%3 个数据表，%4 行，每个数据表的行数一致。</source>
        <translation>Exported the database server %1 to %2: %3 tables, %4 rows, every table&apos;s row count agrees.</translation>
    </message>
    <message>
        <source>帐目核对两边一致。</source>
        <translation>The ledger check agrees on both sides.</translation>
    </message>
</context>
<context>
    <name>ExportListings</name>
    <message>
        <source>销售明细：日期范围内每一笔销售，最后是合计行</source>
        <translation>Sales Detail: every sale in the date range, then the total row</translation>
    </message>
    <message>
        <source>采购明细：日期范围内每一笔采购，最后是合计行</source>
        <translation>Purchase Detail: every purchase in the date range, then the total row</translation>
    </message>
    <message>
        <source>现库存：每个商品规格的库存量、平均成本和总成本（当前，不用日期）</source>
        <translation>Current Stock: stock, average cost and total cost of every variant (now; no dates)</translation>
    </message>
    <message>
        <source>财务利润表：从 --from 到 --to 的每个年度，每年 12 个月</source>
        <translation>Profit Table: every year from --from to --to, 12 months each</translation>
    </message>
    <message>
        <source>资产负债表：期初为 --from 前一个月的月末，期末为 --to 所在月的月末</source>
        <translation>Balance Sheet: opening at the end of the month before --from, closing at the end of --to&apos;s month</translation>
    </message>
    <message>
        <source>销售明细</source>
        <translation>Sales Detail</translation>
    </message>
    <message>
        <source>采购明细</source>
        <translation>Purchase Detail</translation>
    </message>
    <message>
        <source>现库存</source>
        <translation>Current Stock</translation>
    </message>
    <message>
        <source>财务利润表</source>
        <translation>Profit Table</translation>
    </message>
    <message>
        <source>资产负债表</source>
        <translation>Balance Sheet</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>用法：vendalo-cli import 类型 文件 [--dry-run] [--update] [--json]

导入 CSV（UTF-8 或 GB18030）或 Excel（.xlsx）文件，与“数据导入”相同：按列标题
（中文或英文）对应各列，检查每一行，然后在一个事务中写入所有有效的行；
操作日志中记为一次导入。--dry-run 只检查，不写入（桌面程序运行时也可以）；
写入时，桌面程序正在使用数据库则拒绝。

类型和列（*：必需）：
</source>
        <translation>Usage: vendalo-cli import kind file [--dry-run] [--update] [--json]

Imports a CSV (UTF-8 or GB18030) or Excel (.xlsx) file, as &quot;Data Import&quot; does: matches
the columns by their titles (Chinese or English), checks every row, then writes all
valid rows in one transaction, logged as one import. --dry-run only checks and writes
nothing (this works while the desktop program runs too); writing is refused while
the desktop program uses the database.

Kinds and columns (*: required):
</translation>
    </message>
    <message>
        <source>

选项：
  --dry-run          只检查，报告每一行将会怎样，不写入
  --update           已存在的（同名或同编码）更新；默认跳过
  --json             以 JSON 输出报告：kind、file、dryRun、update、written、
                     error、counts（add/update/skip/refused）、rows（每行的
                     line、status、key、reason）
  --encoding 编码    CSV 的编码：auto（默认）、utf-8、gb18030
  --sheet 序号       Excel 文件的第几个工作表（默认 1）
  --date 日期        期初库存没有日期时用的日期（默认今天，YYYY-MM-DD）
  --operator 名称    记为操作员的管理员（默认第一个管理员）
</source>
        <translation>

Options:
  --dry-run          only check and report what would happen to every row; write nothing
  --update           update existing records (same name or code); skipped by default
  --json             output the report as JSON: kind, file, dryRun, update, written,
                     error, counts (add/update/skip/refused), rows (each with
                     line, status, key, reason)
  --encoding name    the CSV encoding: auto (default), utf-8, gb18030
  --sheet n          which worksheet of an Excel file (default 1)
  --date date        the date for opening stock without one (default today, YYYY-MM-DD)
  --operator name    the administrator logged as operator (default the first one)
</translation>
    </message>
    <message>
        <source>

退出码：0 全部行有效（已写入，或 --dry-run 检查通过）；1 有被拒绝的行
（其余有效的行已写入）；2 用法错误；3 数据库无法使用或正被桌面程序使用；
4 导入失败（文件无法读取、缺少必需的列、写入失败），没有写入任何数据。</source>
        <translation>

Exit codes: 0 every row valid (written, or checked with --dry-run); 1 rows refused
(the other valid rows written); 2 usage error; 3 database unusable or in use by the
desktop program; 4 import failed (file unreadable, a required column missing, write
failed), nothing written.</translation>
    </message>
    <message>
        <source>类型和文件</source>
        <translation>kind and file</translation>
    </message>
    <message>
        <source>未知的类型：%1（可用：%2）</source>
        <translation>unknown kind: %1 (available: %2)</translation>
    </message>
    <message>
        <source>未知的编码：%1（可用：auto、utf-8、gb18030）</source>
        <translation>unknown encoding: %1 (available: auto, utf-8, gb18030)</translation>
    </message>
    <message>
        <source>导入失败：%1</source>
        <translation>Import failed: %1</translation>
    </message>
    <message>
        <source>没有名为 %1 的管理员</source>
        <translation>no administrator named %1</translation>
    </message>
    <message>
        <source>数据库中没有管理员</source>
        <translation>the database has no administrator</translation>
    </message>
    <message>
        <source>第%1行 %2：%3</source>
        <translation>Line %1 %2: %3</translation>
    </message>
    <message>
        <source>  %1  %2：%3</source>
        <translation>  %1  %2: %3</translation>
    </message>
</context>
<context>
    <name>InitCommand</name>
    <message>
        <source>用法：vendalo-cli init [--db 文件]

新建一个空的数据库，与程序第一次启动时新建的相同（管理员帐户 Admin，
第一次登录时设置密码）。默认建在设置文件指定的位置（没有设置时为默认位置）。
文件已经存在时拒绝执行，不会覆盖任何数据。
</source>
        <translation>Usage: vendalo-cli init [--db file]

Makes a new, empty database, the same as the program makes on its first start (administrator
account Admin, whose password is set at the first login). By default it is made where the
settings file says (the default place when unset). Refused when the file already exists:
no data is ever overwritten.
</translation>
    </message>
    <message>
        <source>数据库文件已经存在，没有改动：%1</source>
        <translation>The database file already exists and was left unchanged: %1</translation>
    </message>
    <message>
        <source>已新建数据库：%1</source>
        <translation>New database made: %1</translation>
    </message>
</context>
<context>
    <name>ListingWriter</name>
    <message>
        <source>无法写入文件：%1</source>
        <translation>Cannot write file: %1</translation>
    </message>
    <message>
        <source>无法写入标准输出</source>
        <translation>Cannot write to standard output</translation>
    </message>
    <message>
        <source>行数超过 Excel 工作表的上限，请缩小日期范围或导出为 CSV</source>
        <translation>Too many rows for an Excel worksheet; narrow the date range or export as CSV.</translation>
    </message>
</context>
<context>
    <name>MigrateCommand</name>
    <message>
        <source>用法：vendalo-cli migrate --to-server --host 主机 [--port 端口] --database 库
                         --user 用户 [--tls none|require|verify [--ca 文件]]

迁移到数据库服务器：把数据库文件的每一个数据表复制到服务器上一个空的数据库，
在一个事务中完成：建立数据表，复制每一行（保留编号），比较每个数据表的行数，
在两边核对帐目，全部一致才提交。服务器上的数据库已经有数据表时拒绝执行。
任何一步失败，服务器上的数据库保持为空，数据库文件不变。
迁移的是设置文件中的数据库时，完成后设置改为使用这个数据库服务器（密码加密保存）。
桌面程序使用数据库文件时拒绝执行。
退出码：0 完成，2 用法错误，3 数据库文件不存在或正在使用，或无法连接
数据库服务器，4 迁移没有完成（数据库不为空、复制或核对失败）。

</source>
        <translation>Usage: vendalo-cli migrate --to-server --host host [--port port] --database name
                         --user user [--tls none|require|verify [--ca file]]

Move to a database server: copies every table of the database file into an empty
database on the server in one transaction: makes the tables, copies every row (keys
kept), compares every table&apos;s row count and checks the ledger on both sides, and
commits only when all agree. Refused when the server database already holds tables.
If any step fails, the server database stays empty and the file is unchanged.
When the file is the settings&apos; database, the settings then use this database server
(the password kept sealed). Refused while the desktop program uses the file.
Exit codes: 0 done, 2 usage error, 3 the file is missing or in use, or the server
cannot be reached, 4 move not completed (database not empty, copy or check failed).

</translation>
    </message>
    <message>
        <source>
其他选项：
</source>
        <translation>
Other options:
</translation>
    </message>
    <message>
        <source>缺少 --to-server</source>
        <translation>missing --to-server</translation>
    </message>
    <message>
        <source>迁移没有完成，服务器上的数据库没有改动：%1</source>
        <translation>The move did not finish; the server database is unchanged: %1</translation>
    </message>
    <message>
        <source>帐目核对在两边发现相同的 %1 个问题（数据库文件原有）。</source>
        <translation>The ledger check found the same %1 problem(s) on both sides (already in the file).</translation>
    </message>
    <message>
        <source>设置已改为使用这个数据库服务器。</source>
        <translation>The settings now use this database server.</translation>
    </message>
    <message>
        <source>--db 指定的不是设置文件中的数据库，设置没有改动。</source>
        <translation>--db names another database than the settings; the settings are unchanged.</translation>
    </message>
    <message>
        <source>已把 %1 迁移到数据库服务器 %2：%3 个数据表，%4 行，每个数据表的行数一致。</source>
        <translation>Moved %1 to the database server %2: %3 tables, %4 rows, every table&apos;s row count agrees.</translation>
    </message>
    <message>
        <source>帐目核对两边一致。</source>
        <translation>The ledger check agrees on both sides.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>vendalo-cli：未知的命令：%1</source>
        <translation>vendalo-cli: unknown command: %1</translation>
    </message>
    <message>
        <source>vendalo-cli：数据库错误：%1</source>
        <translation>vendalo-cli: database error: %1</translation>
    </message>
    <message>
        <source>vendalo-cli：%1</source>
        <translation>vendalo-cli: %1</translation>
    </message>
    <message>
        <source>用法：vendalo-cli [--db 文件] 命令 [参数]

Vendalo 的命令行工具，不需要图形界面。使用与桌面程序相同的设置文件和数据库：
$VENDALO_HOME（未设置时为用户的应用数据文件夹）中的 Vendalo.ini，或 --db 指定的
数据库文件。写入数据库的命令（restore、import）在桌面程序使用数据库时拒绝执行；
只读的命令（backup、check、export、import --dry-run）随时可以执行。

命令：
  init                            新建一个空的数据库（文件已存在时拒绝）
  backup [--to 文件夹]            在线备份数据库，并像程序一样删除多余的旧备份
  restore 备份文件                用备份文件恢复数据库（先检查备份）
  check [--json]                  检查完整性、列、帐目和帐簿恒等式
  import 类型 文件 [--dry-run] [--update] [--json]
                                  导入商品目录、客户、供应商、客服或期初库存
  export 报表 [--from 日期] [--to 日期] [--format csv|xlsx] [-o 文件]
                                  导出 sales、purchases、stock、profit、balance
  migrate --to-server --host 主机 --database 库 --user 用户 [...]
                                  把数据库文件迁移到数据库服务器上一个空的数据库
  export-file --from-server [--host 主机 ...] -o 文件
                                  把数据库服务器上的数据库导出为本机数据文件

“vendalo-cli 命令 --help”显示该命令的用法。

选项：
  --db 文件       使用这个数据库文件，而不是设置文件中的数据库
  -h, --help      显示帮助
  --version       显示版本

退出码：
  0  成功
  1  check 发现问题；import 有被拒绝的行
  2  用法错误：未知的命令、选项、类型或报表，错误的日期或数值
  3  数据库被拒绝：文件不存在或无法使用，或桌面程序正在使用它（写入时），
     或无法连接数据库服务器
  4  失败：备份、恢复、导入、导出或迁移没有完成（数据库保持原样）
</source>
        <translation>Usage: vendalo-cli [--db file] command [arguments]

Vendalo&apos;s command-line tool; it needs no graphical interface. It uses the same settings
file and database as the desktop program: Vendalo.ini in $VENDALO_HOME (when unset, the
user&apos;s application data folder), or the database file given with --db. Commands that
write to the database (restore, import) are refused while the desktop program uses it;
read-only commands (backup, check, export, import --dry-run) can run at any time.

Commands:
  init                            make a new, empty database (refused if the file exists)
  backup [--to folder]            back up the database online and delete surplus old
                                  backups as the program does
  restore backup-file             restore the database from a backup (checked first)
  check [--json]                  check integrity, columns, ledger and books identity
  import kind file [--dry-run] [--update] [--json]
                                  import catalogue, clients, suppliers, staff or opening stock
  export listing [--from date] [--to date] [--format csv|xlsx] [-o file]
                                  export sales, purchases, stock, profit, balance
  migrate --to-server --host host --database name --user user [...]
                                  move the database file into an empty server database
  export-file --from-server [--host host ...] -o file
                                  export the server database into a local data file

&quot;vendalo-cli command --help&quot; shows the usage of that command.

Options:
  --db file       use this database file, not the one in the settings file
  -h, --help      show help
  --version       show the version

Exit codes:
  0  success
  1  check found problems; import refused rows
  2  usage error: unknown command, option, kind or listing, bad date or number
  3  database refused: file missing or unusable, or in use by the desktop program (writing),
     or the database server cannot be reached
  4  failed: backup, restore, import, export or move not completed (database left as it was)
</translation>
    </message>
    <message>
        <source>可用的命令：init、backup、restore、check、import、export、migrate、export-file；用法见 vendalo-cli --help</source>
        <translation>Commands: init, backup, restore, check, import, export, migrate, export-file; see vendalo-cli --help for usage.</translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message>
        <source>用法：vendalo-cli restore 备份文件 [--backups 文件夹]

用备份文件恢复数据库，与“数据库设置”中的“从备份恢复”相同：备份先复制到
数据库旁的临时文件并检查（打开时的检查、完整性检查、帐目核对），当前的数据库
先备份到备份文件夹，然后检查过的副本才替换数据库。任何一步失败，数据库保持
原样。桌面程序正在使用数据库时拒绝恢复。

选项：
  --backups 文件夹  当前数据库的备份写到这里（默认：设置文件中的备份文件夹；
                    用 --db 指定其他数据库时必须给出）
</source>
        <translation>Usage: vendalo-cli restore backup-file [--backups folder]

Restores the database from a backup file, as &quot;Restore from Backup&quot; in &quot;Database
Settings&quot; does: the backup is first copied to a temporary file beside the database and
checked (the checks at opening, integrity check, ledger check); the current database
is backed up to the backup folder; only then does the checked copy replace the
database. If any step fails, the database is left as it was. Restoring is refused
while the desktop program uses the database.

Options:
  --backups folder  write the current database&apos;s backup here (default: the settings
                    file&apos;s backup folder; required when --db names another database)
</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>backup file</translation>
    </message>
    <message>
        <source>--db 指定了其他数据库，请用 --backups 指定它的备份文件夹</source>
        <translation>--db names another database; give its backup folder with --backups</translation>
    </message>
    <message>
        <source>备份文件不存在：%1</source>
        <translation>backup file does not exist: %1</translation>
    </message>
    <message>
        <source>已用备份 %1 恢复数据库 %2</source>
        <translation>Restored database %2 from backup %1</translation>
    </message>
    <message>
        <source>恢复前的数据库已备份为 %1</source>
        <translation>The database as it was before is backed up as %1</translation>
    </message>
    <message>
        <source>恢复失败，数据库没有改变：%1</source>
        <translation>Restore failed, the database is unchanged: %1</translation>
    </message>
</context>
<context>
    <name>ServerOptions</name>
    <message>
        <source>数据库服务器：
  --host 主机     服务器的主机名或地址（也可以是 Unix 套接字所在的文件夹）
  --port 端口     端口，默认 5432
  --database 库   数据库名
  --user 用户     用户名
  --tls 方式      none（不加密）、require（加密，默认）或 verify（加密并用 --ca
                  指定的证书颁发机构文件验证服务器的证书）
  --ca 文件       证书颁发机构文件（--tls verify 时必需）
没有给出的选项取自设置文件（本机已经使用数据库服务器时）。密码不作为参数：
取自环境变量 VENDALO_SERVER_PASSWORD，否则取自设置文件，否则在终端上询问。
</source>
        <translation>Database server:
  --host host     the server&apos;s name or address (or the folder of a Unix socket)
  --port port     port, 5432 by default
  --database name database name
  --user user     user name
  --tls mode      none (no encryption), require (encrypted, the default) or verify
                  (encrypted, the server&apos;s certificate checked against --ca)
  --ca file       certificate authority file (needed with --tls verify)
Options not given come from the settings file (when this workstation uses a server).
The password is never an argument: it comes from the environment variable
VENDALO_SERVER_PASSWORD, else from the settings file, else it is asked on the terminal.
</translation>
    </message>
    <message>
        <source>--port 应为 1 到 65535 之间的端口号：%1</source>
        <translation>--port must be a port number from 1 to 65535: %1</translation>
    </message>
    <message>
        <source>未知的加密方式：%1（应为 none、require 或 verify）</source>
        <translation>unknown TLS mode: %1 (none, require or verify)</translation>
    </message>
    <message>
        <source>缺少 %1</source>
        <translation>missing %1</translation>
    </message>
    <message>
        <source>--tls verify 需要 --ca 指定证书颁发机构文件</source>
        <translation>--tls verify needs a certificate authority file given with --ca</translation>
    </message>
    <message>
        <source>证书颁发机构文件不存在：%1</source>
        <translation>certificate authority file not found: %1</translation>
    </message>
    <message>
        <source>%1 在 %2 的密码：</source>
        <translation>Password of %1 at %2: </translation>
    </message>
</context>
</TS>
