<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BackupDao</name>
    <message>
        <source>无法创建备份文件夹: %1</source>
        <translation>Cannot create the backup folder: %1</translation>
    </message>
    <message>
        <source>无法写入备份文件: %1</source>
        <translation>Cannot write the backup file: %1</translation>
    </message>
</context>
<context>
    <name>Barcode</name>
    <message>
        <source>条码不能为空!</source>
        <translation>The barcode is empty.</translation>
    </message>
    <message>
        <source>条码“%1”的校验位错误：作为%2条码，最后一位应为%3。</source>
        <translation>Barcode %1 has a wrong check digit: as %2 its last digit should be %3.</translation>
    </message>
    <message>
        <source>条码“%1”太长：最多%2个字符。</source>
        <translation>Barcode %1 is too long: at most %2 characters.</translation>
    </message>
    <message>
        <source>条码“%1”含有不能打印为条码的字符：只能使用英文字母、数字、空格和英文符号。</source>
        <translation>Barcode %1 holds characters that cannot be printed: use only ASCII letters, digits, spaces and symbols.</translation>
    </message>
</context>
<context>
    <name>BooksDao</name>
    <message>
        <source>期初现金</source>
        <translation>Opening cash</translation>
    </message>
    <message>
        <source>账目已结账至 %1，修改期初现金会改变已结账月份的资产负债表。请先反结账，再修改期初现金。</source>
        <translation>The books are closed through %1; changing the opening cash would change the balance sheets of closed months. Reopen the books first, then change the opening cash.</translation>
    </message>
    <message>
        <source>请选择结账月份！</source>
        <translation>Choose the month to close.</translation>
    </message>
    <message>
        <source>%1年%2月还没有结束，不能结账！</source>
        <translation>%1-%2 has not ended yet and cannot be closed.</translation>
    </message>
    <message>
        <source>账目已结账至 %1，%2年%3月已在其中！</source>
        <translation>The books are closed through %1; %2-%3 is already closed.</translation>
    </message>
    <message>
        <source>请选择反结账月份！</source>
        <translation>Choose the month to reopen.</translation>
    </message>
    <message>
        <source>%1年%2月没有结账（账目结账至：%3），无需反结账！</source>
        <translation>%1-%2 is not closed (books closed through: %3); nothing to reopen.</translation>
    </message>
    <message>
        <source>只有系统管理员才能结账、反结账或修改期初现金！</source>
        <translation>Only the system administrator can close or reopen the books or change the opening cash.</translation>
    </message>
</context>
<context>
    <name>DBMgr</name>
    <message>
        <source>数据库文件已被移动或删除</source>
        <translation>The database file was moved or deleted.</translation>
    </message>
    <message>
        <source>与数据库服务器的连接已断开</source>
        <translation>The connection to the database server was lost</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>缺少数据库结构文件 %1</source>
        <translation>Database structure file %1 is missing.</translation>
    </message>
    <message>
        <source>无法关闭新建的数据库文件</source>
        <translation>Cannot close the new database file.</translation>
    </message>
    <message>
        <source>数据库文件已损坏：数据表 %1 缺少列 %2</source>
        <translation>The database file is damaged: table %1 lacks column %2.</translation>
    </message>
    <message>
        <source>数据库文件已损坏（完整性检查未通过）</source>
        <translation>The database file is damaged (integrity check failed).</translation>
    </message>
    <message>
        <source>该文件不是本系统可用的数据库文件</source>
        <translation>This file is not a database this program can use.</translation>
    </message>
    <message>
        <source>该数据库文件由较新版本的程序写入（数据库结构版本 %1），本程序只能使用数据库结构版本 %2 及更早的文件。请用新版本的程序打开它。</source>
        <translation>This database was written by a newer version of the program (structure version %1); this program can use structure version %2 and earlier only. Open it with the newer program.</translation>
    </message>
    <message>
        <source>数据库文件缺少数据表 %1</source>
        <translation>The database file lacks table %1.</translation>
    </message>
    <message>
        <source>数据库文件不存在: %1</source>
        <translation>The database file does not exist: %1</translation>
    </message>
    <message>
        <source>无权读取数据库文件: %1</source>
        <translation>No permission to read the database file: %1</translation>
    </message>
    <message>
        <source>数据库文件已存在: %1</source>
        <translation>The database file already exists: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹: %1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
    <message>
        <source>无法设置数据库文件的权限: %1</source>
        <translation>Cannot set the permissions of the database file: %1</translation>
    </message>
    <message>
        <source>无法创建数据库文件: %1</source>
        <translation>Cannot create the database file: %1</translation>
    </message>
    <message>
        <source>数据库文件或其所在文件夹是只读的，无法保存任何信息。请检查文件和文件夹的写入权限</source>
        <translation>The database file or its folder is read-only, so nothing can be saved. Check the write permissions of the file and folder.</translation>
    </message>
    <message>
        <source>该数据库文件正在被另一个程序使用（进程号 %1，计算机 %2），同一数据库文件不能同时打开两次。请先关闭另一个程序。</source>
        <translation>This database file is in use by another program (process %1, computer %2); a database file cannot be open twice. Close the other program first.</translation>
    </message>
    <message>
        <source>无法在数据库文件旁创建锁文件 %1，请检查文件夹的写入权限</source>
        <translation>Cannot create the lock file %1 beside the database file. Check the write permission of the folder.</translation>
    </message>
    <message>
        <source>数据库文件已损坏或无法读取: %1</source>
        <translation>The database file is damaged or unreadable: %1</translation>
    </message>
    <message>
        <source>数据库文件已损坏，无法读取: %1</source>
        <translation>The database file is damaged and cannot be read: %1</translation>
    </message>
    <message>
        <source>无法升级数据库文件：%1</source>
        <translation>Cannot upgrade the database file: %1</translation>
    </message>
    <message>
        <source>无法打开数据库文件: %1</source>
        <translation>Cannot open the database file: %1</translation>
    </message>
    <message>
        <source>数据库文件已损坏（文件头无效）</source>
        <translation>The database file is damaged (invalid header).</translation>
    </message>
</context>
<context>
    <name>DatabaseRestore</name>
    <message>
        <source>无法读取备份文件: %1（%2）</source>
        <translation>Cannot read the backup file: %1 (%2)</translation>
    </message>
    <message>
        <source>无法写入数据库文件夹: %1（%2）</source>
        <translation>Cannot write to the database folder: %1 (%2)</translation>
    </message>
    <message>
        <source>无法写入数据库文件夹，磁盘空间可能已满: %1（%2）</source>
        <translation>Cannot write to the database folder; the disk may be full: %1 (%2)</translation>
    </message>
    <message>
        <source>无法写入数据库文件夹: %1</source>
        <translation>Cannot write to the database folder: %1</translation>
    </message>
    <message>
        <source>备份文件未通过完整性检查</source>
        <translation>The backup file failed the integrity check.</translation>
    </message>
    <message>
        <source>正在备份当前数据库</source>
        <translation>Backing up the current database</translation>
    </message>
    <message>
        <source>无法备份当前数据库: %1（%2）</source>
        <translation>Cannot back up the current database: %1 (%2)</translation>
    </message>
    <message>
        <source>数据库文件仍在被使用（%1 未能写回），无法恢复</source>
        <translation>The database file is still in use (%1 was not written back); cannot restore.</translation>
    </message>
    <message>
        <source>无法替换数据库文件: %1</source>
        <translation>Cannot replace the database file: %1</translation>
    </message>
    <message>
        <source>正在检查备份文件</source>
        <translation>Checking the backup file</translation>
    </message>
    <message>
        <source>正在保存数据，请稍后再恢复</source>
        <translation>Data is being saved; restore again later.</translation>
    </message>
    <message>
        <source>只能恢复当前打开的数据库: %1</source>
        <translation>Only the open database can be restored: %1</translation>
    </message>
    <message>
        <source>备份文件不存在: %1</source>
        <translation>The backup file does not exist: %1</translation>
    </message>
    <message>
        <source>所选文件就是当前的数据库文件: %1</source>
        <translation>The chosen file is the current database file: %1</translation>
    </message>
    <message>
        <source>正在复制备份文件</source>
        <translation>Copying the backup file</translation>
    </message>
    <message>
        <source>备份文件未通过检查: %1</source>
        <translation>The backup file failed the check: %1</translation>
    </message>
    <message>
        <source>备份文件的帐目不一致: %1</source>
        <translation>The accounts in the backup file do not agree: %1</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>恢复后无法打开数据库，已放回原来的数据库: %1</source>
        <translation>The restored database cannot be opened; the original database was put back: %1</translation>
    </message>
</context>
<context>
    <name>DbError</name>
    <message>
        <source>数据库文件已被移动或删除，信息未能保存！请关闭程序后重新打开数据库。</source>
        <translation>The database file was moved or deleted; nothing was saved. Close the program and open the database again.</translation>
    </message>
    <message>
        <source>数据库文件是只读的或没有写入权限，信息未能保存！</source>
        <translation>The database file is read-only or not writable; nothing was saved.</translation>
    </message>
    <message>
        <source>磁盘空间已满，信息未能保存！</source>
        <translation>The disk is full; nothing was saved.</translation>
    </message>
    <message>
        <source>数据库正被其他程序占用，信息未能保存，请稍后再试！</source>
        <translation>The database is busy in another program; nothing was saved. Try again later.</translation>
    </message>
    <message>
        <source>读写数据库文件时出错，信息未能保存！</source>
        <translation>Error reading or writing the database file; nothing was saved.</translation>
    </message>
    <message>
        <source>数据库文件已损坏，信息未能保存！</source>
        <translation>The database file is damaged; nothing was saved.</translation>
    </message>
    <message>
        <source>数据不符合数据库的约束，信息未能保存！</source>
        <translation>The data breaks a database constraint; nothing was saved.</translation>
    </message>
    <message>
        <source>数据库操作失败，信息未能保存！</source>
        <translation>The database operation failed; nothing was saved.</translation>
    </message>
    <message>
        <source>该信息已被其他用户修改,请刷新后重试</source>
        <translation>This information was changed by another user. Please refresh and try again.</translation>
    </message>
    <message>
        <source>与数据库服务器的连接已断开，信息未能保存！请再操作一次，程序会重新连接。</source>
        <translation>The connection to the database server was lost; nothing was saved. Please try again: the program connects anew.</translation>
    </message>
</context>
<context>
    <name>DocumentDao</name>
    <message>
        <source>未知的单据类型</source>
        <translation>Unknown document type.</translation>
    </message>
    <message>
        <source>单据中没有商品</source>
        <translation>The document has no products.</translation>
    </message>
    <message>
        <source>单据日期无效</source>
        <translation>The document date is not valid.</translation>
    </message>
    <message>
        <source>第%1行: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>单据不存在</source>
        <translation>The document does not exist.</translation>
    </message>
    <message>
        <source>请填写作废原因</source>
        <translation>Enter the reason for voiding.</translation>
    </message>
    <message>
        <source>单据 %1 已作废，不能再次作废</source>
        <translation>Document %1 is already void and cannot be voided again.</translation>
    </message>
    <message>
        <source>单据 %1 是冲销单据，不能作废</source>
        <translation>Document %1 is a reversal and cannot be voided.</translation>
    </message>
    <message>
        <source>作废日期不能早于单据日期</source>
        <translation>The void date cannot be before the document date.</translation>
    </message>
    <message>
        <source>没有作废单据的权限，单据未作废</source>
        <translation>You have no right to void documents; the document was not voided.</translation>
    </message>
</context>
<context>
    <name>EmployeeDao</name>
    <message>
        <source>考勤日期</source>
        <translation>Attendance date</translation>
    </message>
    <message>
        <source>今天已于%1下班登出,不能在此之后上班登入!</source>
        <translation>Already logged out today at %1; cannot log in after that.</translation>
    </message>
    <message>
        <source>登出时间%1早于今天的上班登入时间%2,不能下班登出!</source>
        <translation>Logout time %1 is before today&apos;s login time %2; cannot log out.</translation>
    </message>
</context>
<context>
    <name>FinanceDao</name>
    <message>
        <source>销售收入</source>
        <translation>Sales Income</translation>
    </message>
    <message>
        <source>采购退货回款</source>
        <translation>Purchase Return Refund</translation>
    </message>
    <message>
        <source>采购支出</source>
        <translation>Purchase Payment</translation>
    </message>
    <message>
        <source>销售退货支出</source>
        <translation>Sales Return Payment</translation>
    </message>
    <message>
        <source>采购退货应收款</source>
        <translation>Purchase Return Receivable</translation>
    </message>
    <message>
        <source>销售应收款</source>
        <translation>Sales Receivable</translation>
    </message>
    <message>
        <source>销售退货应付款</source>
        <translation>Sales Return Payable</translation>
    </message>
    <message>
        <source>采购应付款</source>
        <translation>Purchase Payable</translation>
    </message>
    <message>
        <source>顾客退货支出</source>
        <translation>Client Return Payment</translation>
    </message>
    <message>
        <source>收销售欠款</source>
        <translation>Receivable Collected</translation>
    </message>
    <message>
        <source>采购退货收入</source>
        <translation>Purchase Return Income</translation>
    </message>
    <message>
        <source>付采购欠款</source>
        <translation>Payable Paid</translation>
    </message>
</context>
<context>
    <name>LabelDao</name>
    <message>
        <source>采购单不存在</source>
        <translation>The purchase document does not exist.</translation>
    </message>
</context>
<context>
    <name>LedgerCheck</name>
    <message>
        <source>客户(编号 %1)</source>
        <translation>Client (No. %1)</translation>
    </message>
    <message>
        <source>供应商(编号 %1)</source>
        <translation>Supplier (No. %1)</translation>
    </message>
    <message>
        <source>散客</source>
        <translation>Walk-in client</translation>
    </message>
    <message>
        <source>没有库存金额的月份记录，现库存合计为 %1</source>
        <translation>No monthly stock value is recorded; the current stock totals %1.</translation>
    </message>
    <message>
        <source>%1年%2月的库存金额为 %3，现库存合计为 %4</source>
        <translation>Stock value of %1-%2 is %3; the current stock totals %4.</translation>
    </message>
    <message>
        <source>%1的余额为 %2，往来记录合计为 %3</source>
        <translation>Balance of %1 is %2; its records total %3.</translation>
    </message>
    <message>
        <source>%1没有余额记录，往来记录合计为 %2</source>
        <translation>%1 has no balance record; its records total %2.</translation>
    </message>
    <message>
        <source>%1没有月度余额记录，当前余额为 %2</source>
        <translation>%1 has no monthly balance record; the current balance is %2.</translation>
    </message>
    <message>
        <source>%1在%2年%3月的余额为 %4，当前余额为 %5</source>
        <translation>Balance of %1 in %2-%3 is %4; the current balance is %5.</translation>
    </message>
    <message>
        <source>%1年%2月的收付款合计为 %3，收付款记录合计为 %4</source>
        <translation>Cash movement of %1-%2 is %3; its records total %4.</translation>
    </message>
    <message>
        <source>%1年%2月所有者权益变动 %3，利润加调入减调出为 %4</source>
        <translation>Owner&apos;s equity of %1-%2 changed by %3; profit plus transfers in less transfers out is %4.</translation>
    </message>
    <message>
        <source>商品 %1</source>
        <translation>Product %1</translation>
    </message>
    <message>
        <source>商品 %1(规格 %2)</source>
        <translation>Product %1 (variant %2)</translation>
    </message>
    <message>
        <source>%1年%2月的月度汇总 %3.%4 为 %5，记录合计为 %6</source>
        <translation>Month summary %3.%4 of %1-%2 is %5; its records total %6.</translation>
    </message>
    <message>
        <source>%1年%2月%3的月度汇总 %4.%5 为 %6，记录合计为 %7</source>
        <translation>Month summary %4.%5 of %3 in %1-%2 is %6; its records total %7.</translation>
    </message>
</context>
<context>
    <name>LedgerRules</name>
    <message>
        <source>%1必须大于0且不超过%2！</source>
        <translation>%1 must be greater than 0 and at most %2.</translation>
    </message>
    <message>
        <source>%1不能为0，且绝对值不超过%2！</source>
        <translation>%1 cannot be 0 and must be at most %2 in absolute value.</translation>
    </message>
    <message>
        <source>%1不能小于0，且不超过%2！</source>
        <translation>%1 cannot be below 0 or above %2.</translation>
    </message>
    <message>
        <source>%1超出允许范围（绝对值不超过%2）！</source>
        <translation>%1 is out of range (absolute value at most %2).</translation>
    </message>
    <message>
        <source>%1必须是%2至%3之间的有效日期！</source>
        <translation>%1 must be a valid date from %2 to %3.</translation>
    </message>
    <message>
        <source>%1必须在%2至%3之间！</source>
        <translation>%1 must be from %2 to %3.</translation>
    </message>
    <message>
        <source>有未结清的金额，必须选择%1！</source>
        <translation>An amount is left open; choose the %1.</translation>
    </message>
    <message>
        <source>账目已结账至 %1，不能录入或更改 %2 的数据！如需更正，请由系统管理员反结账。</source>
        <translation>The books are closed through %1; data of %2 cannot be entered or changed. To correct it, the system administrator must reopen the books.</translation>
    </message>
</context>
<context>
    <name>LoginInfo</name>
    <message>
        <source>权限字符串中的&quot;%1&quot;不是有效的数字</source>
        <translation>&quot;%1&quot; in the permission string is not a valid number.</translation>
    </message>
</context>
<context>
    <name>OnlineBackup</name>
    <message>
        <source>数据库连接不支持在线备份</source>
        <translation>The database connection does not support online backup.</translation>
    </message>
    <message>
        <source>数据库没有打开</source>
        <translation>The database is not open.</translation>
    </message>
    <message>
        <source>磁盘空间已满，无法写入备份文件夹: %1</source>
        <translation>The disk is full; cannot write to the backup folder: %1</translation>
    </message>
    <message>
        <source>没有写入备份文件夹的权限: %1</source>
        <translation>No permission to write to the backup folder: %1</translation>
    </message>
    <message>
        <source>无法写入备份文件夹: %1（%2）</source>
        <translation>Cannot write to the backup folder: %1 (%2)</translation>
    </message>
    <message>
        <source>备份文件已存在: %1</source>
        <translation>The backup file already exists: %1</translation>
    </message>
    <message>
        <source>备份文件夹是只读的或没有写入权限: %1</source>
        <translation>The backup folder is read-only or not writable: %1</translation>
    </message>
</context>
<context>
    <name>OperationLogDao</name>
    <message>
        <source>结账</source>
        <translation>Close Books</translation>
    </message>
    <message>
        <source>反结账</source>
        <translation>Reopen Books</translation>
    </message>
    <message>
        <source>修改期初现金</source>
        <translation>Change Opening Cash</translation>
    </message>
    <message>
        <source>数据导入</source>
        <translation>Data Import</translation>
    </message>
    <message>
        <source>单据作废</source>
        <translation>Void Document</translation>
    </message>
    <message>
        <source>负库存设置</source>
        <translation>Negative Stock Setting</translation>
    </message>
    <message>
        <source>设置修改</source>
        <translation>Settings Changed</translation>
    </message>
    <message>
        <source>权限修改</source>
        <translation>Permissions Changed</translation>
    </message>
    <message>
        <source>删除资料</source>
        <translation>Record Deleted</translation>
    </message>
</context>
<context>
    <name>PdtDefineInfo</name>
    <message>
        <source>所有类别</source>
        <translation>All Categories</translation>
    </message>
</context>
<context>
    <name>PdtStockDao</name>
    <message>
        <source>商品编号 %1 不存在！</source>
        <translation>Product code %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 是商品类别，不是商品！</source>
        <translation>%1 is a product category, not a product.</translation>
    </message>
    <message>
        <source>过账后的库存数量或成本价超出允许范围，未保存！</source>
        <translation>The stock count or cost after posting would be out of range; not saved.</translation>
    </message>
    <message>
        <source>库存不足(当前库存 %1)，系统设置不允许负库存，未保存！</source>
        <translation>Not enough stock (current stock %1) and negative stock is not allowed; not saved.</translation>
    </message>
    <message>
        <source>进货日期</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>进货数量</source>
        <translation>Purchase quantity</translation>
    </message>
    <message>
        <source>进货单价</source>
        <translation>Purchase unit price</translation>
    </message>
    <message>
        <source>进货金额</source>
        <translation>Purchase amount</translation>
    </message>
    <message>
        <source>额外费用</source>
        <translation>Extra cost</translation>
    </message>
    <message>
        <source>实付金额</source>
        <translation>Amount paid</translation>
    </message>
    <message>
        <source>供应商</source>
        <translation>supplier</translation>
    </message>
    <message>
        <source>退货日期</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>退货数量</source>
        <translation>Return quantity</translation>
    </message>
    <message>
        <source>退货单价</source>
        <translation>Return unit price</translation>
    </message>
    <message>
        <source>退货金额</source>
        <translation>Return amount</translation>
    </message>
    <message>
        <source>实收金额</source>
        <translation>Amount received</translation>
    </message>
    <message>
        <source>销售日期</source>
        <translation>Sale date</translation>
    </message>
    <message>
        <source>销售数量</source>
        <translation>Sale quantity</translation>
    </message>
    <message>
        <source>销售单价</source>
        <translation>Sale unit price</translation>
    </message>
    <message>
        <source>销售金额</source>
        <translation>Sale amount</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>client</translation>
    </message>
    <message>
        <source>报损日期</source>
        <translation>Loss date</translation>
    </message>
    <message>
        <source>报损数量</source>
        <translation>Loss quantity</translation>
    </message>
    <message>
        <source>成本价</source>
        <translation>Cost price</translation>
    </message>
    <message>
        <source>报损金额</source>
        <translation>Loss amount</translation>
    </message>
    <message>
        <source>调拨日期</source>
        <translation>Transfer date</translation>
    </message>
    <message>
        <source>调拨数量</source>
        <translation>Transfer quantity</translation>
    </message>
    <message>
        <source>调拨单价</source>
        <translation>Transfer unit price</translation>
    </message>
    <message>
        <source>调拨金额</source>
        <translation>Transfer amount</translation>
    </message>
    <message>
        <source>修改日期</source>
        <translation>Change date</translation>
    </message>
    <message>
        <source>库存数量</source>
        <translation>Stock quantity</translation>
    </message>
    <message>
        <source>库存金额</source>
        <translation>Stock value</translation>
    </message>
    <message>
        <source>收支日期</source>
        <translation>Income/expense date</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>无法冲销该记录</source>
        <translation>This record cannot be reversed.</translation>
    </message>
    <message>
        <source>冲销日期</source>
        <translation>Reversal date</translation>
    </message>
    <message>
        <source>要冲销的记录不存在</source>
        <translation>The record to reverse does not exist.</translation>
    </message>
    <message>
        <source>冲销日期不能早于原记录的日期</source>
        <translation>The reversal date cannot be before the date of the original record.</translation>
    </message>
</context>
<context>
    <name>SchemaObjects</name>
    <message>
        <source>缺少数据库结构文件 %1</source>
        <translation>Database structure file %1 is missing.</translation>
    </message>
    <message>
        <source>表</source>
        <translation>table</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>view</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>index</translation>
    </message>
    <message>
        <source>数据库文件含有本系统没有建立的触发器: %1。触发器会在每次保存时自动修改数据，为保护您的数据，拒绝打开该文件</source>
        <translation>The database file holds triggers this program did not create: %1. Triggers change data on every save; to protect your data the file is not opened.</translation>
    </message>
    <message>
        <source>数据库文件缺少触发器: %1</source>
        <translation>The database file lacks triggers: %1</translation>
    </message>
    <message>
        <source>数据库文件含有本系统没有建立的对象: %1。本系统不会使用它们；如果不是您自己添加的，请检查该数据库文件的来源。</source>
        <translation>The database file holds objects this program did not create: %1. The program does not use them; if you did not add them, check where the database file came from.</translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>数据库结构版本 %1 比程序所知的版本 %2 新</source>
        <translation>Database structure version %1 is newer than version %2 known to the program.</translation>
    </message>
    <message>
        <source>数据库升级第 %1 步（版本 %1 → %2：%3）失败：%4</source>
        <translation>Database upgrade step %1 (version %1 to %2: %3) failed: %4</translation>
    </message>
</context>
<context>
    <name>ServerDatabase</name>
    <message>
        <source>本机没有安装PostgreSQL数据库驱动（libqt6sql6-psql），无法连接数据库服务器。</source>
        <translation>The PostgreSQL database driver (libqt6sql6-psql) is not installed on this computer; cannot connect to the database server.</translation>
    </message>
    <message>
        <source>无法连接数据库服务器 %1（端口 %2）：%3</source>
        <translation>Cannot connect to the database server %1 (port %2): %3</translation>
    </message>
    <message>
        <source>数据库服务器上的这个数据库已经有数据表，没有改动。请选择一个空的数据库。</source>
        <translation>This database on the server already holds tables and was left unchanged. Choose an empty database.</translation>
    </message>
</context>
<context>
    <name>StatisticsDao</name>
    <message>
        <source>期初</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>期末</source>
        <translation>Closing</translation>
    </message>
</context>
<context>
    <name>SysDao</name>
    <message>
        <source>此权限组正在被使用,不能被删除!</source>
        <translation>This permission group is in use and cannot be deleted.</translation>
    </message>
    <message>
        <source>考勤年份</source>
        <translation>Attendance year</translation>
    </message>
    <message>
        <source>考勤天数必须在0到31之间!</source>
        <translation>Attendance days must be from 0 to 31.</translation>
    </message>
</context>
<context>
    <name>TableCopy</name>
    <message>
        <source>数据表 %1 的列在两个数据库中不同，无法复制</source>
        <translation>Table %1 has different columns in the two databases and cannot be copied.</translation>
    </message>
    <message>
        <source>数据表 %1 的数据无法写入：%2</source>
        <translation>The rows of table %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>TextCipher</name>
    <message>
        <source>&apos;%1&apos; 不是有效的整数</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
</context>
<context>
    <name>UpgradeSteps</name>
    <message>
        <source>成本调整、盘点差异、操作日志、期初现金与结账</source>
        <translation>cost adjustments, count differences, operation log, opening cash and closing</translation>
    </message>
    <message>
        <source>多行单据与单据编号</source>
        <translation>multi-line documents and document numbers</translation>
    </message>
    <message>
        <source>零售价、最低库存与补货数量</source>
        <translation>retail price, minimum stock and reorder quantity</translation>
    </message>
    <message>
        <source>客户、供应商与员工信息的修改版本</source>
        <translation>Change versions of client, supplier and employee records</translation>
    </message>
    <message>
        <source>商品条码</source>
        <translation>Product barcodes</translation>
    </message>
    <message>
        <source>商品、往来单位与每月的月度汇总</source>
        <translation>Month summaries per product, party and month</translation>
    </message>
    <message>
        <source>按名称排列的现库存</source>
        <translation>current stock in name order</translation>
    </message>
</context>
<context>
    <name>VariantSettingDao</name>
    <message>
        <source>零售价</source>
        <translation>Retail price</translation>
    </message>
    <message>
        <source>最低库存</source>
        <translation>Minimum stock</translation>
    </message>
    <message>
        <source>补货数量</source>
        <translation>Reorder quantity</translation>
    </message>
    <message>
        <source>条码“%1”已用于商品“%2”，一个条码只能属于一个商品规格。</source>
        <translation>Barcode %1 is already used by %2; a barcode belongs to one variant only.</translation>
    </message>
    <message>
        <source>店内条码已用完，无法再生成。</source>
        <translation>No in-store barcodes are left to assign.</translation>
    </message>
</context>
</TS>
