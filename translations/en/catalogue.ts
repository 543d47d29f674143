<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>LabelPainter</name>
    <message>
        <source>商品标签</source>
        <translation>Product Labels</translation>
    </message>
    <message>
        <source>¥%1</source>
        <translation>¥%1</translation>
    </message>
</context>
<context>
    <name>TLabelPrintFrm</name>
    <message>
        <source>打印标签</source>
        <translation>Print Labels</translation>
    </message>
    <message>
        <source>提示1：</source>
        <translation>Tip 1:</translation>
    </message>
    <message>
        <source>选择商品和规格，填写标签张数后按“确定”加入列表。</source>
        <translation>Choose a product and variant, enter the number of labels and press &quot;OK&quot; to add them to the list.</translation>
    </message>
    <message>
        <source>提示2：</source>
        <translation>Tip 2:</translation>
    </message>
    <message>
        <source>标签打印商品名称、规格、零售价和条码；没有条码的规格打印不带条码的标签。</source>
        <translation>A label shows the name, variant, retail price and barcode; a variant without a barcode gets a label without one.</translation>
    </message>
    <message>
        <source>提示3：</source>
        <translation>Tip 3:</translation>
    </message>
    <message>
        <source>标签纸的设置在打印后保存，下次打开时沿用。</source>
        <translation>The label paper settings are kept once used.</translation>
    </message>
    <message>
        <source>标签信息</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>标签张数：</source>
        <translation>Labels:</translation>
    </message>
    <message>
        <source>条码：</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>零售价：</source>
        <translation>Retail Price:</translation>
    </message>
    <message>
        <source>纸张：</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>整张标签纸</source>
        <translation>Label Sheet</translation>
    </message>
    <message>
        <source>标签打印机卷纸</source>
        <translation>Label Printer Roll</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>商品名称</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>零售价</source>
        <translation>Retail Price</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>张数</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>按采购单打印</source>
        <translation>From Purchase</translation>
    </message>
    <message>
        <source>打印预览…</source>
        <translation>Preview…</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>保存为PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>采购单：</source>
        <translation>Purchase:</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>标签张数必须是1到%1之间的整数!</source>
        <translation>The number of labels must be a whole number from 1 to %1.</translation>
    </message>
    <message>
        <source>请先选择要删除的标签!</source>
        <translation>Choose the labels to delete first.</translation>
    </message>
    <message>
        <source>请选择采购单!</source>
        <translation>Choose a purchase document.</translation>
    </message>
    <message>
        <source>清除列表中已有的标签吗？</source>
        <translation>Clear the labels already in the list?</translation>
    </message>
    <message>
        <source>请先加入要打印的标签!</source>
        <translation>Add the labels to print first.</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>以下商品的条码无效，标签上没有条码：
%1</source>
        <translation>These barcodes are not valid; their labels have no barcode:
%1</translation>
    </message>
    <message>
        <source>商品标签</source>
        <translation>Product Labels</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>保存为PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
    <message>
        <source>PDF文件未写成</source>
        <translation>the PDF file was not written</translation>
    </message>
    <message>
        <source>标签纸（毫米）</source>
        <translation>Label Sheet (mm)</translation>
    </message>
    <message>
        <source>标签宽：</source>
        <translation>Label W:</translation>
    </message>
    <message>
        <source>标签高：</source>
        <translation>Label H:</translation>
    </message>
    <message>
        <source>左边距：</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>上边距：</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>列间距：</source>
        <translation>Col Gap:</translation>
    </message>
    <message>
        <source>行间距：</source>
        <translation>Row Gap:</translation>
    </message>
    <message>
        <source>纸宽：</source>
        <translation>Paper W:</translation>
    </message>
    <message>
        <source>纸高：</source>
        <translation>Paper H:</translation>
    </message>
</context>
<context>
    <name>TPdtCtrlFrm</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>商品树编辑</source>
        <translation>Product Tree Editor</translation>
    </message>
    <message>
        <source> 商品信息节点包括商品名称,商品编号和规格组三部分。如果商品包含规格信息可在节点编辑窗内进行绑定。
双击商品树节点可直接进入编辑窗。</source>
        <translation> A product node holds a name, a code and variant groups. Bind variant groups in the node editor.
Double-click a node to edit it.</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Product Info</translation>
    </message>
    <message>
        <source>商品名称</source>
        <translation>Product Name</translation>
    </message>
    <message>
        <source>商品编号</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <source>规格组列表</source>
        <translation>Variant Groups</translation>
    </message>
    <message>
        <source>商品树操作</source>
        <translation>Tree Actions</translation>
    </message>
    <message>
        <source>新增同级商品</source>
        <translation>Add Product Beside</translation>
    </message>
    <message>
        <source>新增下级商品</source>
        <translation>Add Product Under</translation>
    </message>
    <message>
        <source>新增同级类别</source>
        <translation>Add Category Beside</translation>
    </message>
    <message>
        <source>新增下级类别</source>
        <translation>Add Category Under</translation>
    </message>
    <message>
        <source>修改选择节点</source>
        <translation>Change Node</translation>
    </message>
    <message>
        <source>删除选择节点</source>
        <translation>Delete Node</translation>
    </message>
    <message>
        <source>上移选择节点</source>
        <translation>Move Node Up</translation>
    </message>
    <message>
        <source>下移选择节点</source>
        <translation>Move Node Down</translation>
    </message>
    <message>
        <source>以下商品图片目录未能随商品改名,请手工处理:
%1</source>
        <translation>These picture folders could not follow the renamed products; please rename them by hand:
%1</translation>
    </message>
</context>
<context>
    <name>TPdtDirFrm</name>
    <message>
        <source>根目录设定</source>
        <translation>Root Folder</translation>
    </message>
    <message>
        <source>查看图片</source>
        <translation>View Picture</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>当前商品节点图片目录不存在！</source>
        <translation>The picture folder of this node does not exist.</translation>
    </message>
    <message>
        <source>商品图片管理</source>
        <translation>Product Pictures</translation>
    </message>
    <message>
        <source>提示1： 商品图片管理功能为根据商品树结构建立商品图片目录，并根据商品规格信息规范定义图片文件名。
提示2：双击文件列表或图片预览可直接进入商品图片浏览窗。</source>
        <translation>Tip 1: Picture folders follow the product tree; picture files are named after the product variant.
Tip 2: Double-click the file list or the preview to open the picture viewer.</translation>
    </message>
    <message>
        <source>商品基本信息</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>商品图片文件列表</source>
        <translation>Picture Files</translation>
    </message>
    <message>
        <source>图片预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>基本操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>自定义商品名称</source>
        <translation>Custom product name</translation>
    </message>
    <message>
        <source>按商品树结构生成图片目录</source>
        <translation>Build Folders from Tree</translation>
    </message>
    <message>
        <source>重新设定商品目录根目录</source>
        <translation>Reset Root Folder</translation>
    </message>
    <message>
        <source>打开当前节点目录</source>
        <translation>Open Node Folder</translation>
    </message>
    <message>
        <source>向此目录添加商品图片</source>
        <translation>Add Pictures</translation>
    </message>
    <message>
        <source>删除选定文件</source>
        <translation>Delete File</translation>
    </message>
    <message>
        <source>自定义命名图片文件</source>
        <translation>Rename to Custom Name</translation>
    </message>
    <message>
        <source>自定义名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>按当前规格重命名图片文件</source>
        <translation>Rename by Variant</translation>
    </message>
    <message>
        <source>命名序号：</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>命名序号为一个商品有多张图片
的序号(单张默认为1)</source>
        <translation>Number of the picture when a
product has several (default 1)</translation>
    </message>
    <message>
        <source>您设定商品图片根目录检测失败,请检查是否已被移除,并重新进行设定!</source>
        <translation>The picture root folder cannot be found. Check whether it was removed and set it again.</translation>
    </message>
    <message>
        <source>确认商品树根目录设定</source>
        <translation>Set Root Folder</translation>
    </message>
    <message>
        <source>您还未为您的商品树设定根目录,是否现在设定?</source>
        <translation>No picture root folder is set for the product tree. Set it now?</translation>
    </message>
    <message>
        <source>确认商品树目录结构重建</source>
        <translation>Rebuild Folders</translation>
    </message>
    <message>
        <source>您已设定了商品树图片根目录,但还未重建整个商品树目录结构,是否现在进行重建?</source>
        <translation>The picture root folder is set, but the tree folders are not built yet. Build them now?</translation>
    </message>
    <message>
        <source>无法在“%1”下建立商品图片目录,请检查该目录是否可写!</source>
        <translation>Cannot create picture folders under &quot;%1&quot;. Check that the folder is writable.</translation>
    </message>
    <message>
        <source>建立商品树图片目录成功!</source>
        <translation>Picture folders created.</translation>
    </message>
    <message>
        <source>重新设定商品树根目录完成!</source>
        <translation>Root folder reset.</translation>
    </message>
    <message>
        <source>确认重新设置</source>
        <translation>Reset Root Folder</translation>
    </message>
    <message>
        <source>您已经设定过商品图片根目录,是否要重新设置?</source>
        <translation>A picture root folder is already set. Set it again?</translation>
    </message>
    <message>
        <source>您已设定了新的商品树图片根目录,还未重建整个商品树目录结构,是否现在进行重建?</source>
        <translation>A new picture root folder is set, but the tree folders are not built yet. Build them now?</translation>
    </message>
    <message>
        <source>确认生成</source>
        <translation>Create Folder</translation>
    </message>
    <message>
        <source>此商品或类别节点图片目录不存在,是否生成这个目录?</source>
        <translation>The picture folder of this node does not exist. Create it?</translation>
    </message>
    <message>
        <source>生成完毕!</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>请先在文件列表中选择一个图片文件!</source>
        <translation>Please select a picture file in the list first.</translation>
    </message>
    <message>
        <source>无法打开目录“%1”!</source>
        <translation>Cannot open folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>添加商品图片</source>
        <translation>Add Product Pictures</translation>
    </message>
    <message>
        <source>所有支持的图片格式 (*.jpg *.bmp *.gif *.png);;JPG图片 (*.jpg);;BMP图片 (*.bmp);;GIF图片 (*.gif);;PNG图片 (*.png)</source>
        <translation>All supported pictures (*.jpg *.bmp *.gif *.png);;JPG pictures (*.jpg);;BMP pictures (*.bmp);;GIF pictures (*.gif);;PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>以下文件在此目录中已存在,未复制:
%1</source>
        <translation>These files already exist in the folder and were not copied:
%1</translation>
    </message>
    <message>
        <source>以下文件无法复制:
%1</source>
        <translation>These files could not be copied:
%1</translation>
    </message>
    <message>
        <source>确认将图片文件“%1”移到回收站吗？</source>
        <translation>Move picture file &quot;%1&quot; to the trash?</translation>
    </message>
    <message>
        <source>无法将文件“%1”移到回收站,文件未删除!</source>
        <translation>Cannot move file &quot;%1&quot; to the trash; it was not deleted.</translation>
    </message>
    <message>
        <source>此商品没有规格信息,无法按规格重命名!</source>
        <translation>This product has no variants; cannot rename by variant.</translation>
    </message>
    <message>
        <source>当前无可查看对象!</source>
        <translation>Nothing to view.</translation>
    </message>
</context>
<context>
    <name>TPdtEditFrm</name>
    <message>
        <source>商品信息</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>自动生成</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>附加说明:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>规格绑定</source>
        <translation>Variant Groups</translation>
    </message>
    <message>
        <source>&lt;-绑定到商品</source>
        <translation>&lt;- Bind</translation>
    </message>
    <message>
        <source>移除绑定-&gt;</source>
        <translation>Unbind -&gt;</translation>
    </message>
    <message>
        <source>当前商品包含的规格组</source>
        <translation>Groups of this product</translation>
    </message>
    <message>
        <source>所有定义的规格组</source>
        <translation>All variant groups</translation>
    </message>
    <message>
        <source>确认添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>取消返回</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TPdtImage</name>
    <message>
        <source>上一张</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>商品图片查看</source>
        <translation>Product Picture</translation>
    </message>
</context>
<context>
    <name>TPdtRootDirEditFrm</name>
    <message>
        <source>商品图片根目录设定</source>
        <translation>Picture Root Folder</translation>
    </message>
    <message>
        <source>使用当前程序目录</source>
        <translation>Use the program folder</translation>
    </message>
    <message>
        <source>自定义目录</source>
        <translation>Custom folder</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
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
        <source>选择文件夹</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>您选择了自定义目录,但是目录为空!</source>
        <translation>You chose a custom folder but left it empty.</translation>
    </message>
</context>
<context>
    <name>TStyleEditFrm</name>
    <message>
        <source>规格编辑</source>
        <translation>Variants</translation>
    </message>
    <message>
        <source>所有规格组列表</source>
        <translation>All variant groups</translation>
    </message>
    <message>
        <source>各规格组包含的所有规格</source>
        <translation>Variant values of the group</translation>
    </message>
    <message>
        <source>规格组列表基本操作</source>
        <translation>Variant Groups</translation>
    </message>
    <message>
        <source>新规格组名称</source>
        <translation>New group name</translation>
    </message>
    <message>
        <source>所选规格组名称</source>
        <translation>Selected group name</translation>
    </message>
    <message>
        <source>增加新规格组</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>修改此规格组名称</source>
        <translation>Rename Group</translation>
    </message>
    <message>
        <source>删除此规格组</source>
        <translation>Delete Group</translation>
    </message>
    <message>
        <source>规格列表基本操作</source>
        <translation>Variant Values</translation>
    </message>
    <message>
        <source>新规格名称</source>
        <translation>New value name</translation>
    </message>
    <message>
        <source>所选规格名称</source>
        <translation>Selected value name</translation>
    </message>
    <message>
        <source>增加新规格</source>
        <translation>Add Value</translation>
    </message>
    <message>
        <source>修改此规格名称</source>
        <translation>Rename Value</translation>
    </message>
    <message>
        <source>删除此规格</source>
        <translation>Delete Value</translation>
    </message>
</context>
<context>
    <name>TVariantSettingFrm</name>
    <message>
        <source>零售价与库存预警设置</source>
        <translation>Retail Price and Stock Alert</translation>
    </message>
    <message>
        <source>提示1：</source>
        <translation>Tip 1:</translation>
    </message>
    <message>
        <source>零售价为销售录入时的默认价格，销售时仍可修改。</source>
        <translation>The retail price is the default price of a sale; it can still be changed when selling.</translation>
    </message>
    <message>
        <source>提示2：</source>
        <translation>Tip 2:</translation>
    </message>
    <message>
        <source>库存不高于最低库存的商品列入“库存预警”，建议订货量补足到最低库存加补货数量。</source>
        <translation>Products with stock at or below the minimum are listed in &quot;Stock Alert&quot;; the suggested order brings stock up to the minimum plus the reorder count.</translation>
    </message>
    <message>
        <source>提示3：</source>
        <translation>Tip 3:</translation>
    </message>
    <message>
        <source>留空表示不设置。</source>
        <translation>Leave empty for none.</translation>
    </message>
    <message>
        <source>零售价与库存预警</source>
        <translation>Retail Price and Stock Alert</translation>
    </message>
    <message>
        <source>零售价：</source>
        <translation>Retail Price:</translation>
    </message>
    <message>
        <source>最低库存：</source>
        <translation>Minimum Stock:</translation>
    </message>
    <message>
        <source>补货数量：</source>
        <translation>Reorder Count:</translation>
    </message>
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
        <translation>Reorder count</translation>
    </message>
    <message>
        <source>设置补货数量时请同时设置最低库存!</source>
        <translation>Please set the minimum stock too when setting a reorder count.</translation>
    </message>
    <message>
        <source>提示4：</source>
        <translation>Tip 4:</translation>
    </message>
    <message>
        <source>条码可为EAN-13、EAN-8、UPC-A或Code 128；在左侧筛选框扫描条码即选中该商品规格。</source>
        <translation>A barcode is EAN-13, EAN-8, UPC-A or Code 128; scan one into the filter box on the left to choose its variant.</translation>
    </message>
    <message>
        <source>条码：</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>生成店内条码</source>
        <translation>Assign In-Store Barcodes</translation>
    </message>
    <message>
        <source>为所有没有条码的商品规格生成店内EAN-13条码（前缀20）</source>
        <translation>Give every variant without a barcode an in-store EAN-13 (prefix 20)</translation>
    </message>
    <message>
        <source>所有商品规格都已有条码。</source>
        <translation>Every variant has a barcode already.</translation>
    </message>
    <message>
        <source>已为%1个商品规格生成店内条码。</source>
        <translation>In-store barcodes assigned to %1 variants.</translation>
    </message>
</context>
</TS>
