-- Fixed rows of a new Vendalo database. Code ids are fixed: statements name them.

INSERT INTO MonthInc (Id) VALUES (1), (2), (3), (4), (5), (6), (7), (8), (9), (10), (11), (12);

INSERT INTO SysSetting (SettingType, SettingValue) VALUES
    ('PdtRootDir', ''),
    ('PdtCreateFlg', '-1'),
    ('PdtRootDirType', '-1'),
    ('SalaryAddType', '0'),
    ('SalaryAddRate', '0'),
    ('SalaryAddAmount', '0'),
    ('WorkTime', '09:00:00'),
    ('OffWorkTime', '18:00:00'),
    ('MailAddr', ''),
    ('MailUserName', ''),
    ('MailPass', ''),
    ('SendServerAddr', ''),
    ('SendServerPort', '0'),
    -- Finance: opening cash and its date (empty: before the first record), the
    -- month end the books are closed through, the first month the ledger
    -- check covers (empty: all).
    ('OpeningCash', '0'),
    ('OpeningCashDate', ''),
    ('ClosedThrough', ''),
    ('LedgerCheckFrom', '');

INSERT INTO Codes (Id, Code, ShortName, FullName) VALUES
    -- Expense kinds; 10 is wages, 39 and 40 settle balances with clients and suppliers.
    (1, 'PayType', 'Rent', '房租'),
    (2, 'PayType', 'Utilities', '水电费'),
    (3, 'PayType', 'Telecom', '网络通讯费'),
    (4, 'PayType', 'Freight', '快递物流费'),
    (5, 'PayType', 'Office', '办公用品'),
    (6, 'PayType', 'Promotion', '推广广告费'),
    (7, 'PayType', 'PlatformFee', '平台服务费'),
    (8, 'PayType', 'Tax', '税费'),
    (9, 'PayType', 'OtherPay', '其他支出'),
    (10, 'PayType', 'Salary', '员工工资'),
    (39, 'PayType', 'PayClient', '支付客户款项'),
    (40, 'PayType', 'PaySupplier', '支付供应商货款'),
    -- Where a client or a sale came from.
    (11, 'ComeFrom', 'OnlineMall', '网上商城'),
    (12, 'ComeFrom', 'OnlineAuction', '网上拍卖平台'),
    (13, 'ComeFrom', 'SocialShop', '社交电商平台'),
    (14, 'ComeFrom', 'Offline', '线下门店'),
    (15, 'ComeFrom', 'Other', '其他'),
    (16, 'ClientLevel', 'A', 'A'),
    (17, 'ClientLevel', 'B', 'B'),
    (18, 'ClientLevel', 'C', 'C'),
    (19, 'SupplierLevel', 'AAA', 'AAA'),
    (20, 'SupplierLevel', 'AA', 'AA'),
    (21, 'SupplierLevel', 'A', 'A'),
    (22, 'EmployeeType', 'PreSale', '售前客服'),
    (23, 'EmployeeType', 'AfterSale', '售后客服'),
    (24, 'EmployeeType', 'Warehouse', '仓库管理员'),
    (25, 'SalaryAddType', 'ByPdtCount', '按销售件数提成'),
    (26, 'SalaryAddType', 'BySellAmount', '按销售金额提成'),
    (27, 'SalaryAddType', 'NoAdd', '不提成'),
    -- Attendance states.
    (28, 'WorkState', 'LateOnTime', '迟到'),
    (29, 'WorkState', 'Early', '早退'),
    (30, 'WorkState', 'LateEarly', '迟到并早退'),
    (31, 'WorkState', 'Leave', '事假'),
    (32, 'WorkState', 'SickLeave', '病假'),
    (33, 'WorkState', 'Absent', '旷工'),
    (34, 'WorkState', 'Normal', '正常'),
    (35, 'WorkState', 'InOnTime', '已上班未下班'),
    (36, 'WorkState', 'InLate', '迟到未下班'),
    (37, 'WorkState', 'NoIn', '上班未登入'),
    (38, 'WorkState', 'NoInEarly', '上班未登入且早退'),
    -- Other income kinds; 42 and 43 settle balances with clients and suppliers.
    (41, 'IncomeType', 'OtherIncome', '其他收入'),
    (42, 'IncomeType', 'ClientPay', '收到客户欠款'),
    (43, 'IncomeType', 'SupplierPay', '收到供应商退款'),
    (44, 'IncomeType', 'Interest', '利息收入'),
    (45, 'IncomeType', 'Rebate', '平台返利'),
    (46, 'IncomeType', 'Scrap', '废品回收'),
    -- Permissions: the n-th row in Id order is permission n.
    (100, 'AuthType', 'P0', '商品类别及规格管理'),
    (101, 'AuthType', 'P1', '商品图片管理'),
    (102, 'AuthType', 'P2', '商品销售及客户退货'),
    (103, 'AuthType', 'P3', '客户退货查询'),
    (104, 'AuthType', 'P4', '销售记录查询'),
    (105, 'AuthType', 'P5', '客户往来账查询'),
    (106, 'AuthType', 'P6', '商品采购、退货给供应商及邮件设置'),
    (107, 'AuthType', 'P7', '供应商退货查询'),
    (108, 'AuthType', 'P8', '采购记录查询'),
    (109, 'AuthType', 'P9', '供应商往来账查询'),
    (110, 'AuthType', 'P10', '当前库存查询'),
    (111, 'AuthType', 'P11', '修改库存'),
    (112, 'AuthType', 'P12', '库存报损及查询'),
    (113, 'AuthType', 'P13', '库存调入及查询'),
    (114, 'AuthType', 'P14', '库存调出及查询'),
    (115, 'AuthType', 'P15', '支出及其他收入录入'),
    (116, 'AuthType', 'P16', '财务查询'),
    (117, 'AuthType', 'P17', '统计图表、利润表及资产负债表'),
    (118, 'AuthType', 'P18', '客户信息管理'),
    (119, 'AuthType', 'P19', '客户邮件群发'),
    (120, 'AuthType', 'P20', '供应商信息管理'),
    (121, 'AuthType', 'P21', '供应商邮件群发'),
    (122, 'AuthType', 'P22', '员工信息管理'),
    (123, 'AuthType', 'P23', '保留权限'),
    (124, 'AuthType', 'P24', '考勤登记及查询'),
    (125, 'AuthType', 'P25', '员工业绩查询'),
    (126, 'AuthType', 'P26', '修改考勤状态'),
    (127, 'AuthType', 'P27', '系统管理'),
    (128, 'AuthType', 'P28', '查看单件利润'),
    (129, 'AuthType', 'P29', '查看成本价'),
    (130, 'AuthType', 'P30', '登录时备份数据库'),
    (131, 'AuthType', 'P31', '单据作废');

-- Built-in groups (AuthGroupId other than -1): 1 administrators, never offered to staff (71).
INSERT INTO AuthGroup (Id, AuthGroupId, AuthGroupName, AuthString) VALUES
    (1, 71, '系统管理员',
     '0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31'),
    (2, 72, '销售员', '2,3,4,5,10,18,19,24,25'),
    (3, 73, '采购员', '6,7,8,9,10,20,21,24,29'),
    (4, 74, '财务', '3,4,5,7,8,9,10,15,16,17,24,28,29');

INSERT INTO AdminUser (Id, UserName) VALUES (1, 'Admin');
INSERT INTO SysUser (Id, UserName, UserIdInGroup, AuthGroupId) VALUES (1, 'Admin', 1, 1);
INSERT INTO LoginUser (Id, LoginName, LoginPass, UserId) VALUES (1, 'Admin', '', 1);
