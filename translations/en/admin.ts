<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TAdminEditFrm</name>
    <message>
        <source>管理员维护</source>
        <translation>Administrators</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>确认删除此管理员吗？</source>
        <translation>Delete this administrator?</translation>
    </message>
    <message>
        <source>删除成功!</source>
        <translation>Deleted.</translation>
    </message>
</context>
<context>
    <name>TAdminInfoEditFrm</name>
    <message>
        <source>管理员信息编辑</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>管理员名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>系统登录名称:</source>
        <translation>Login name:</translation>
    </message>
    <message>
        <source>系统登录密码:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>系统登录密码确认:</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>不修改请留空</source>
        <translation>Leave empty to keep</translation>
    </message>
    <message>
        <source>新增管理员成功!</source>
        <translation>Administrator added.</translation>
    </message>
    <message>
        <source>修改管理员信息成功!</source>
        <translation>Administrator changed.</translation>
    </message>
</context>
<context>
    <name>TAuthEditFrm</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存并关闭</source>
        <translation>Save and Close</translation>
    </message>
    <message>
        <source>系统权限组只能查看，不能修改。</source>
        <translation>A built-in group can be viewed, not changed.</translation>
    </message>
    <message>
        <source>请先点击“修改自定义权限组”，再勾选权限。</source>
        <translation>Click &quot;Edit Group&quot; first, then tick the rights.</translation>
    </message>
    <message>
        <source>系统权限组管理</source>
        <translation>Rights Groups</translation>
    </message>
    <message>
        <source>权限列表</source>
        <translation>Rights</translation>
    </message>
    <message>
        <source>权限组列表</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>基本操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>新增自定义权限组</source>
        <translation>New Group</translation>
    </message>
    <message>
        <source>修改自定义权限组</source>
        <translation>Edit Group</translation>
    </message>
    <message>
        <source>删除自定义权限组</source>
        <translation>Delete Group</translation>
    </message>
    <message>
        <source>系统权限组不能被修改!</source>
        <translation>A built-in group cannot be changed.</translation>
    </message>
    <message>
        <source>系统权限组不能被删除!</source>
        <translation>A built-in group cannot be deleted.</translation>
    </message>
    <message>
        <source>确认删除此权限组吗？</source>
        <translation>Delete this group?</translation>
    </message>
    <message>
        <source>操作信息已保存!</source>
        <translation>Changes saved.</translation>
    </message>
</context>
<context>
    <name>TAuthNewFrm</name>
    <message>
        <source>新增权限组</source>
        <translation>New Group</translation>
    </message>
    <message>
        <source>请输入新增自定义权限组名称</source>
        <translation>Enter the name of the new group</translation>
    </message>
    <message>
        <source>自定义权限组名称:</source>
        <translation>Group name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TEmployeeAuthEditFrm</name>
    <message>
        <source>客服权限信息</source>
        <translation>Staff Rights</translation>
    </message>
    <message>
        <source>客服名称:</source>
        <translation>Staff:</translation>
    </message>
    <message>
        <source>权限组:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>登录名称:</source>
        <translation>Login name:</translation>
    </message>
    <message>
        <source>登录密码:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>确认登录密码:</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>未分配</source>
        <translation>None</translation>
    </message>
    <message>
        <source>不修改请留空</source>
        <translation>Leave empty to keep</translation>
    </message>
</context>
<context>
    <name>TEmployeeAuthQryFrm</name>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>客服名称</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>所属权限组名称</source>
        <translation>Rights Group</translation>
    </message>
    <message>
        <source>系统登录名称</source>
        <translation>Login Name</translation>
    </message>
    <message>
        <source>客服权限维护</source>
        <translation>Staff Rights</translation>
    </message>
    <message>
        <source>确认删除此客服使用系统权限吗？</source>
        <translation>Remove this staff member&apos;s login?</translation>
    </message>
</context>
</TS>
