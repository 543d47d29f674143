<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>HelpTopics</name>
    <message>
        <source>软件特点</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>商品管理</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>商品树和规格管理</source>
        <translation>Product Tree and Variants</translation>
    </message>
    <message>
        <source>商品图片管理</source>
        <translation>Product Pictures</translation>
    </message>
    <message>
        <source>采购管理</source>
        <translation>Purchasing</translation>
    </message>
    <message>
        <source>采购收据录入</source>
        <translation>Purchase Entry</translation>
    </message>
    <message>
        <source>供应商退货</source>
        <translation>Supplier Return</translation>
    </message>
    <message>
        <source>采购明细查询</source>
        <translation>Purchase Detail</translation>
    </message>
    <message>
        <source>采购退货明细查询</source>
        <translation>Purchase Return Detail</translation>
    </message>
    <message>
        <source>供应商帐务往来</source>
        <translation>Supplier Account</translation>
    </message>
    <message>
        <source>销售管理</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>销售数据录入</source>
        <translation>Sales Entry</translation>
    </message>
    <message>
        <source>顾客退货数据录入</source>
        <translation>Client Return Entry</translation>
    </message>
    <message>
        <source>销售明细查询</source>
        <translation>Sales Detail</translation>
    </message>
    <message>
        <source>顾客退货明细查询</source>
        <translation>Client Return Detail</translation>
    </message>
    <message>
        <source>客户帐务往来</source>
        <translation>Client Account</translation>
    </message>
    <message>
        <source>库存管理</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>现库存查询</source>
        <translation>Current Stock</translation>
    </message>
    <message>
        <source>库存损耗</source>
        <translation>Stock Loss</translation>
    </message>
    <message>
        <source>库存损耗查询</source>
        <translation>Stock Loss Query</translation>
    </message>
    <message>
        <source>库存导入</source>
        <translation>Transfer In</translation>
    </message>
    <message>
        <source>库存导入查询</source>
        <translation>Transfer In Query</translation>
    </message>
    <message>
        <source>库存转出</source>
        <translation>Transfer Out</translation>
    </message>
    <message>
        <source>库存转出查询</source>
        <translation>Transfer Out Query</translation>
    </message>
    <message>
        <source>财务管理</source>
        <translation>Finance</translation>
    </message>
    <message>
        <source>非采购支出数据录入</source>
        <translation>Other Expenses Entry</translation>
    </message>
    <message>
        <source>非销售收入数据录入</source>
        <translation>Other Income Entry</translation>
    </message>
    <message>
        <source>财务查询</source>
        <translation>Finance Queries</translation>
    </message>
    <message>
        <source>客户管理</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>客户信息维护</source>
        <translation>Client Records</translation>
    </message>
    <message>
        <source>客户邮件群发</source>
        <translation>Client Mailing</translation>
    </message>
    <message>
        <source>供应商管理</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>供应商信息维护</source>
        <translation>Supplier Records</translation>
    </message>
    <message>
        <source>供应商邮件群发</source>
        <translation>Supplier Mailing</translation>
    </message>
    <message>
        <source>客服管理</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>客服信息维护</source>
        <translation>Staff Records</translation>
    </message>
    <message>
        <source>客服考勤管理</source>
        <translation>Staff Attendance</translation>
    </message>
    <message>
        <source>客服业绩查询</source>
        <translation>Staff Performance</translation>
    </message>
    <message>
        <source>统计报表</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>统计分布图表</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>财务报表</source>
        <translation>Financial Statements</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>系统管理员设置</source>
        <translation>Administrators</translation>
    </message>
    <message>
        <source>客服权限设置</source>
        <translation>Staff Rights</translation>
    </message>
    <message>
        <source>权限组设置</source>
        <translation>Rights Groups</translation>
    </message>
    <message>
        <source>邮件发送设置</source>
        <translation>Mail Settings</translation>
    </message>
    <message>
        <source>客服提成设置</source>
        <translation>Staff Commission</translation>
    </message>
    <message>
        <source>工作时间设置</source>
        <translation>Working Hours</translation>
    </message>
    <message>
        <source>数据库设置</source>
        <translation>Database Settings</translation>
    </message>
    <message>
        <source>网络用户设置</source>
        <translation>Network Users</translation>
    </message>
    <message>
        <source>财务设置</source>
        <translation>Finance Settings</translation>
    </message>
    <message>
        <source>数据导入</source>
        <translation>Data Import</translation>
    </message>
    <message>
        <source>库存预警</source>
        <translation>Stock Alerts</translation>
    </message>
</context>
<context>
    <name>ModuleColumn</name>
    <message>
        <source>功能模块</source>
        <translation>Modules</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>商品树管理</source>
        <translation>Product Tree</translation>
    </message>
    <message>
        <source>商品规格管理</source>
        <translation>Product Variants</translation>
    </message>
    <message>
        <source>客户信息维护</source>
        <translation>Client Records</translation>
    </message>
    <message>
        <source>供应商信息维护</source>
        <translation>Supplier Records</translation>
    </message>
    <message>
        <source>客服信息维护</source>
        <translation>Staff Records</translation>
    </message>
    <message>
        <source>现库存查询</source>
        <translation>Current Stock</translation>
    </message>
    <message>
        <source>商品采购</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>商品日常销售</source>
        <translation>Daily Sales</translation>
    </message>
    <message>
        <source>采购记录查询</source>
        <translation>Purchase Records</translation>
    </message>
    <message>
        <source>采购明细查询</source>
        <translation>Purchase Detail</translation>
    </message>
    <message>
        <source>销售记录查询</source>
        <translation>Sales Records</translation>
    </message>
    <message>
        <source>销售明细查询</source>
        <translation>Sales Detail</translation>
    </message>
    <message>
        <source>顾客商品退货</source>
        <translation>Client Return</translation>
    </message>
    <message>
        <source>采购退货</source>
        <translation>Purchase Return</translation>
    </message>
    <message>
        <source>非营业支出</source>
        <translation>Other Expenses</translation>
    </message>
    <message>
        <source>帐务支出查询</source>
        <translation>Expense Query</translation>
    </message>
    <message>
        <source>库存损耗</source>
        <translation>Stock Loss</translation>
    </message>
    <message>
        <source>帐务收入查询</source>
        <translation>Income Query</translation>
    </message>
    <message>
        <source>应付明细查询</source>
        <translation>Payable Detail</translation>
    </message>
    <message>
        <source>应收明细查询</source>
        <translation>Receivable Detail</translation>
    </message>
    <message>
        <source>收支总表</source>
        <translation>Income and Expenses</translation>
    </message>
    <message>
        <source>商品销量分布统计图</source>
        <translation>Sales Volume by Product</translation>
    </message>
    <message>
        <source>商品销量分布图</source>
        <translation>Sales by Product</translation>
    </message>
    <message>
        <source>商品销售额统计图</source>
        <translation>Sales Amount Chart</translation>
    </message>
    <message>
        <source>利润表</source>
        <translation>Profit Table</translation>
    </message>
    <message>
        <source>资产负债表</source>
        <translation>Balance Sheet</translation>
    </message>
    <message>
        <source>邮件发送设置</source>
        <translation>Mail Settings</translation>
    </message>
    <message>
        <source>客服考勤登录</source>
        <translation>Staff Check-in</translation>
    </message>
    <message>
        <source>客户邮件发送</source>
        <translation>Client Mail</translation>
    </message>
    <message>
        <source>供应商邮件发送</source>
        <translation>Supplier Mail</translation>
    </message>
    <message>
        <source>商品图片管理</source>
        <translation>Product Pictures</translation>
    </message>
    <message>
        <source>客户帐务往来</source>
        <translation>Client Account</translation>
    </message>
    <message>
        <source>供应商帐务往来</source>
        <translation>Supplier Account</translation>
    </message>
    <message>
        <source>非营业收入</source>
        <translation>Other Income</translation>
    </message>
    <message>
        <source>商品利润统计图</source>
        <translation>Profit Chart</translation>
    </message>
    <message>
        <source>库存量分布统计图</source>
        <translation>Stock Distribution</translation>
    </message>
    <message>
        <source>销售业绩查询</source>
        <translation>Sales Performance</translation>
    </message>
    <message>
        <source>客服考勤查询</source>
        <translation>Attendance Query</translation>
    </message>
    <message>
        <source>客服权限设置</source>
        <translation>Staff Rights</translation>
    </message>
    <message>
        <source>管理员设置</source>
        <translation>Administrators</translation>
    </message>
    <message>
        <source>权限组设置</source>
        <translation>Rights Groups</translation>
    </message>
    <message>
        <source>库存导入</source>
        <translation>Transfer In</translation>
    </message>
    <message>
        <source>库存转出</source>
        <translation>Transfer Out</translation>
    </message>
    <message>
        <source>库存损耗查询</source>
        <translation>Stock Loss Query</translation>
    </message>
    <message>
        <source>库存导入查询</source>
        <translation>Transfer In Query</translation>
    </message>
    <message>
        <source>库存转出查询</source>
        <translation>Transfer Out Query</translation>
    </message>
    <message>
        <source>数据库设置</source>
        <translation>Database Settings</translation>
    </message>
    <message>
        <source>工作时间设置</source>
        <translation>Working Hours</translation>
    </message>
    <message>
        <source>客服提成设置</source>
        <translation>Staff Commission</translation>
    </message>
    <message>
        <source>顾客退货查询</source>
        <translation>Client Return Query</translation>
    </message>
    <message>
        <source>采购退货查询</source>
        <translation>Purchase Return Query</translation>
    </message>
    <message>
        <source>考勤状态修改</source>
        <translation>Attendance Status</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>商品销量来源分布统计图</source>
        <translation>Sales by Client Type Chart</translation>
    </message>
    <message>
        <source>销量来源分布图</source>
        <translation>Sales by Client Type</translation>
    </message>
    <message>
        <source>财务设置</source>
        <translation>Finance Settings</translation>
    </message>
    <message>
        <source>数据导入</source>
        <translation>Data Import</translation>
    </message>
    <message>
        <source>零售价与库存预警设置</source>
        <translation>Prices and Stock Alerts</translation>
    </message>
    <message>
        <source>库存预警</source>
        <translation>Stock Alerts</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>操作日志</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>打印标签</source>
        <translation>Print Labels</translation>
    </message>
</context>
<context>
    <name>ServerBoxes</name>
    <message>
        <source>不加密</source>
        <translation>No Encryption</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Encrypted</translation>
    </message>
    <message>
        <source>加密并验证服务器证书</source>
        <translation>Encrypted, Verify Server Certificate</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>服务器地址:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>端口:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>数据库名:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>用户名:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>密码:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>加密连接:</source>
        <translation>Encryption:</translation>
    </message>
    <message>
        <source>CA证书文件:</source>
        <translation>CA File:</translation>
    </message>
    <message>
        <source>选择CA证书文件</source>
        <translation>Choose CA File</translation>
    </message>
    <message>
        <source>证书文件 (*.pem *.crt);;所有文件 (*)</source>
        <translation>Certificate files (*.pem *.crt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <source>本程序使用以下软件库：
Qt %1 — GNU LGPL 3.0
SQLite — 公有领域 (public domain)
libxlsxwriter — BSD 2-Clause
libcurl — curl 许可证 (MIT/X 派生)
libsodium — ISC 许可证</source>
        <translation>This program uses these libraries:
Qt %1 — GNU LGPL 3.0
SQLite — public domain
libxlsxwriter — BSD 2-Clause
libcurl — curl licence (MIT/X derivative)
libsodium — ISC licence</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Vendalo网店管理系统</source>
        <translation>Vendalo Shop Manager</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TDatabaseSettingFrm</name>
    <message>
        <source>只有管理员才能从备份恢复数据库!</source>
        <translation>Only administrators can restore the database from a backup.</translation>
    </message>
    <message>
        <source>数据库设置</source>
        <translation>Database Settings</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>默认路径</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>数据库文件路径设置</source>
        <translation>Database File</translation>
    </message>
    <message>
        <source>数据库备份路径设置</source>
        <translation>Backup Folder</translation>
    </message>
    <message>
        <source>从备份恢复…</source>
        <translation>Restore Backup…</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>数据库文件 (*.data);;所有文件 (*)</source>
        <translation>Database files (*.data);;All files (*)</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>数据库文件不能放在备份文件夹中（旧的备份会被自动删除）。请选择其他数据库文件或其他备份文件夹!</source>
        <translation>The database file cannot lie in the backup folder (old backups are deleted automatically). Please choose another database file or backup folder.</translation>
    </message>
    <message>
        <source>您改变了数据库文件的路径,将在下次启动时生效!</source>
        <translation>The new database path takes effect at the next start.</translation>
    </message>
    <message>
        <source>迁移到数据库服务器…</source>
        <translation>Move to Server…</translation>
    </message>
    <message>
        <source>导出为本机数据文件…</source>
        <translation>Export to Local File…</translation>
    </message>
    <message>
        <source>本机数据文件</source>
        <translation>Local Data File</translation>
    </message>
    <message>
        <source>数据库服务器</source>
        <translation>Database Server</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Test Connection</translation>
    </message>
    <message>
        <source>数据库服务器上的数据由服务器管理员备份（例如用 pg_dump）；登录时的备份和从备份恢复只用于本机数据文件。</source>
        <translation>The server&apos;s data is backed up by its administrator (e.g. with pg_dump); the backup at login and Restore Backup are for local data files only.</translation>
    </message>
    <message>
        <source>数据库服务器设置</source>
        <translation>Server Connection</translation>
    </message>
    <message>
        <source>连接成功。这个数据库是空的，启动时将在其中建立数据表。</source>
        <translation>Connected. The database is empty; its tables will be made at start.</translation>
    </message>
    <message>
        <source>连接成功。</source>
        <translation>Connected.</translation>
    </message>
    <message>
        <source>您改变了数据库设置,将在下次启动时生效!</source>
        <translation>The new database settings take effect at the next start.</translation>
    </message>
    <message>
        <source>请填写服务器地址、数据库名和用户名!</source>
        <translation>Please fill in the host, database and user.</translation>
    </message>
    <message>
        <source>验证服务器证书需要CA证书文件，请选择CA证书文件!</source>
        <translation>Verifying the server&apos;s certificate needs a CA file; please choose one.</translation>
    </message>
</context>
<context>
    <name>TFindDatabaseFrm</name>
    <message>
        <source>数据库文件 (*.data);;所有文件 (*)</source>
        <translation>Database files (*.data);;All files (*)</translation>
    </message>
    <message>
        <source>数据库文件正在被另一个程序使用，同一数据库文件不能同时打开两次。请先关闭另一个程序后重新启动，或选择其他数据库文件!</source>
        <translation>The database file is in use by another program and cannot be opened twice. Close the other program and start again, or choose another database file.</translation>
    </message>
    <message>
        <source>无法打开您设置的或默认路径下的数据库文件,数据库文件已损坏或丢失，请重新输入有效的数据库文件路径!</source>
        <translation>The database file at the set or default path cannot be opened: it is damaged or missing. Please enter the path of a valid database file.</translation>
    </message>
    <message>
        <source>设置数据库路径</source>
        <translation>Database Path</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>新建数据库</source>
        <translation>New Database</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>数据库文件：%1
原因：%2</source>
        <translation>Database file: %1
Reason: %2</translation>
    </message>
    <message>
        <source>新建数据库文件</source>
        <translation>New Database File</translation>
    </message>
    <message>
        <source>无法创建数据库文件!</source>
        <translation>Cannot create the database file.</translation>
    </message>
    <message>
        <source>路径为空!</source>
        <translation>The path is empty.</translation>
    </message>
    <message>
        <source>无法打开%1路径上数据库文件无效！请重新选择!
原因：%2</source>
        <translation>Cannot open %1: not a valid database file. Please choose again.
Reason: %2</translation>
    </message>
    <message>
        <source>无法连接数据库服务器。请在“数据库设置”中检查服务器的设置，或改用本机数据文件!</source>
        <translation>The database server cannot be reached. Please check its settings in Database Settings, or use a local data file.</translation>
    </message>
    <message>
        <source>数据库设置…</source>
        <translation>Database Settings…</translation>
    </message>
    <message>
        <source>数据库服务器：%1
原因：%2</source>
        <translation>Database server: %1
Reason: %2</translation>
    </message>
</context>
<context>
    <name>THelpFrm</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>搜索帮助</source>
        <translation>Search help</translation>
    </message>
    <message>
        <source>Vendalo帮助</source>
        <translation>Vendalo Help</translation>
    </message>
</context>
<context>
    <name>TLanguageFrm</name>
    <message>
        <source>界面语言</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>界面语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>界面语言将在下次启动时生效。</source>
        <translation>The interface language takes effect at the next start.</translation>
    </message>
</context>
<context>
    <name>TLoginFrm</name>
    <message>
        <source>系统登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>载入中...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>请重新输入密码</source>
        <translation>Please enter the password again</translation>
    </message>
    <message>
        <source>登录失败次数过多,请等待%1秒后再试</source>
        <translation>Too many failed logins; try again in %1 s</translation>
    </message>
    <message>
        <source>正在验证...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>验证失败!</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Wrong user name or password.</translation>
    </message>
    <message>
        <source>验证成功!  载入系统...</source>
        <translation>Logged in. Loading...</translation>
    </message>
    <message>
        <source>密码设置成功!</source>
        <translation>Password set.</translation>
    </message>
    <message>
        <source>正在检查数据库文件...</source>
        <translation>Checking the database file...</translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <source>注销 / 切换用户</source>
        <translation>Log Out / Switch User</translation>
    </message>
    <message>
        <source>确认注销</source>
        <translation>Confirm Log Out</translation>
    </message>
    <message>
        <source>您确认要注销当前用户，换一个用户登录吗？</source>
        <translation>Log out the current user so that another user can log in?</translation>
    </message>
    <message>
        <source>当前用户: %1</source>
        <translation>User: %1</translation>
    </message>
    <message>
        <source>所在用户组: %1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>当前主模块: %1</source>
        <translation>Module: %1</translation>
    </message>
    <message>
        <source>当前功能模块: %1</source>
        <translation>Function: %1</translation>
    </message>
    <message>
        <source>当前日期: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>yyyy年M月d日</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>该功能尚未完成</source>
        <translation>This function is not finished yet.</translation>
    </message>
    <message>
        <source>确认退出</source>
        <translation>Confirm Exit</translation>
    </message>
    <message>
        <source>您确认要退出系统吗？</source>
        <translation>Do you want to exit the program?</translation>
    </message>
</context>
<context>
    <name>TRestoreBackupFrm</name>
    <message>
        <source>从备份恢复</source>
        <translation>Restore from Backup</translation>
    </message>
    <message>
        <source>备份时间</source>
        <translation>Backup Time</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>检查结果</source>
        <translation>Check Result</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>备份文件夹: %1</source>
        <translation>Backup folder: %1</translation>
    </message>
    <message>
        <source>可以恢复</source>
        <translation>Can be restored</translation>
    </message>
    <message>
        <source>不可用: %1</source>
        <translation>Unusable: %1</translation>
    </message>
    <message>
        <source>请先选择一个备份!</source>
        <translation>Please choose a backup first.</translation>
    </message>
    <message>
        <source>该备份未通过检查，不能用来恢复:
%1</source>
        <translation>This backup failed the check and cannot be restored:
%1</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <translation>Confirm Restore</translation>
    </message>
    <message>
        <source>将用 %1 的备份替换当前的数据库，恢复前的数据库会先备份到备份文件夹。是否继续？</source>
        <translation>The current database will be replaced by the backup of %1; it is first backed up to the backup folder. Continue?</translation>
    </message>
    <message>
        <source>数据库恢复失败，当前数据库没有改变!</source>
        <translation>The restore failed; the current database is unchanged.</translation>
    </message>
    <message>
        <source>已停止恢复，当前数据库没有改变。</source>
        <translation>The restore was stopped; the current database is unchanged.</translation>
    </message>
    <message>
        <source>数据库已恢复为 %1 的备份（%2）。
恢复前的数据库已备份为: %3
程序将关闭，请重新启动后登录。</source>
        <translation>The database was restored from the backup of %1 (%2).
The previous database was backed up as: %3
The program will close now; please start it again and log in.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>TServerMoveFrm</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>已取消。%1</source>
        <translation>Cancelled. %1</translation>
    </message>
    <message>
        <source>迁移到数据库服务器</source>
        <translation>Move to Database Server</translation>
    </message>
    <message>
        <source>迁移</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>请填写服务器、数据库和用户!</source>
        <translation>Please fill in the server, database and user.</translation>
    </message>
    <message>
        <source>验证服务器证书需要证书颁发机构文件!</source>
        <translation>Verifying the server needs a CA file.</translation>
    </message>
    <message>
        <source>正在迁移到数据库服务器…</source>
        <translation>Moving to the database server…</translation>
    </message>
    <message>
        <source>迁移没有完成，服务器上的数据库没有改动。</source>
        <translation>The move did not finish; the server database is unchanged.</translation>
    </message>
    <message>
        <source>导出为本机数据文件</source>
        <translation>Export to Local File</translation>
    </message>
    <message>
        <source>数据库文件 (*.data);;所有文件 (*)</source>
        <translation>Database files (*.data);;All files (*)</translation>
    </message>
    <message>
        <source>文件已经存在，请另选一个文件名：%1</source>
        <translation>The file exists; please choose another name: %1</translation>
    </message>
    <message>
        <source>正在导出为本机数据文件…</source>
        <translation>Exporting to a local file…</translation>
    </message>
    <message>
        <source>导出没有完成，没有写入文件。</source>
        <translation>The export did not finish; no file was written.</translation>
    </message>
    <message>
        <source>帐目核对在两边发现相同的 %1 个问题（原有的问题）。</source>
        <translation>The ledger check found the same %1 problem(s) on both sides (already there before).</translation>
    </message>
    <message>
        <source>帐目核对两边一致。</source>
        <translation>The ledger check agrees on both sides.</translation>
    </message>
    <message>
        <source>已导出为本机数据文件 %1：%2 个数据表，%3 行，每个数据表的行数一致。</source>
        <translation>Exported to the local file %1: %2 tables, %3 rows, every table&apos;s row count agrees.</translation>
    </message>
    <message>
        <source>迁移完成：%1 个数据表，%2 行，每个数据表的行数一致。程序现在结束，下次启动时使用数据库服务器 %3。</source>
        <translation>Move done: %1 tables, %2 rows, every table&apos;s row count agrees. The program ends now and uses the database server %3 from its next start.</translation>
    </message>
</context>
<context>
    <name>TSetPasswordFrm</name>
    <message>
        <source>设置登录密码</source>
        <translation>Set Password</translation>
    </message>
    <message>
        <source>您的登录账户还没有设置密码,请先设置登录密码。</source>
        <translation>Your login has no password yet. Please set one first.</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>密码不能为空!</source>
        <translation>The password cannot be empty.</translation>
    </message>
    <message>
        <source>密码不能为0!</source>
        <translation>The password cannot be 0.</translation>
    </message>
</context>
</TS>
