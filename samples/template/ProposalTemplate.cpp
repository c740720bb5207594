// Writes the sample proposal template, or a filled document of the older template, as a .docx
// protected for forms with the fixed document password.
#include "samples/template/ProposalTemplate.h"

#include "data/BudgetItemTable.h"

namespace zarva::tmpl {

namespace {

using word::ParagraphFormat;
using word::RunFormat;

// Formats shared by the section writers below: kHeading for section titles, kSmall for grey notes,
// kCentred and kSpaced for paragraph spacing.
const RunFormat kHeading{.bold = true, .size = 16};
const RunFormat kSmall{.size = 9, .color = "595959"};
const ParagraphFormat kCentred{.alignment = "center", .spaceAfter = 12};
const ParagraphFormat kSpaced{.spaceAfter = 6};

// The writer's section number is 1-based, so section 3 reads templateSections()[2]. at() throws
// std::out_of_range when the number runs past the inventory.
void heading(LayoutWriter& w) {
    w.line(templateSections().at(static_cast<std::size_t>(w.section() - 1)).title, kHeading, kCentred);
}

// Copies the inventory box's name, text and geometry into a floating text box, adding only the
// colour and font size chosen by the caller.
void floatingBox(LayoutWriter& w, const FloatingBox& box, long color, double size) {
    w.builder().floatingTextBox({.name = box.name,
                                 .text = box.text,
                                 .width = box.width,
                                 .height = box.height,
                                 .left = box.left,
                                 .top = box.top,
                                 .fontColor = color,
                                 .fontSize = size});
}

// Braced names such as {CmdProtecBB} are the inventory names listed in TemplateItems. The
// registration grid goes in grey 8 pt and the tip box in red 12 pt.
void cover(LayoutWriter& w) {
    w.line("{CmdProtecBB}", {}, {.alignment = "right"});
    w.builder().paragraph();
    for (const FloatingBox& box : registrationBoxes()) floatingBox(w, box, kGrey, 8);
    floatingBox(w, tipBox(), kRed, 12);
    for (int blank = 0; blank < 9; ++blank) w.builder().paragraph();
    w.line("自然科学基金项目", {.bold = true, .size = 26}, kCentred);
    w.line("申  请  书", {.bold = true, .size = 26}, kCentred);
    w.builder().paragraph();
    // The two column widths sum to 9638, the same total as the other tables in the template.
    w.table(coverRows(), {2200, 7438}, {.headerRow = false, .borderless = true, .fontSize = 12});
    for (int blank = 0; blank < 3; ++blank) w.builder().paragraph();
    w.line("申请者须对所填内容的真实性负责，依托单位审核盖章后报送。", {.size = 10.5}, kCentred);
    w.line("文档版本：{version}", kSmall, {.alignment = "right"});
}

void instructions(LayoutWriter& w) {
    heading(w);
    const char* const lines[] = {
        "1. 本申请书中带有“[在此录入修改]”字样的灰色标签，点击后在弹出的对话框中录入或修改相应信息，"
        "系统会自动把录入的内容填写到申请书的各个部分。",
        "2. 灰色底纹的输入框可直接填写，例如申报日期、项目摘要、项目组人数和经费预算。",
        "3. 报告正文请在选定资助类别后，按照自动插入的撰写提纲逐项填写。",
        "4. 全部内容填写完毕后，请点击“检查保护”按钮：系统逐项检查申请书，检查通过后请设置密码，"
        "申请书随即被保护，可以打印。",
        "5. 需要再次修改时，请点击“解除保护”按钮并输入设置的密码。",
        "6. 金额单位为万元，日期按公历填写。",
    };
    for (const char* text : lines) w.line(text, {}, kSpaced);
}

void basicInformation(LayoutWriter& w) {
    heading(w);
    w.table(basicInformationRows(), basicInformationWidths(), {.headerRow = false, .groupColumn = true});
}

// "{[x}" and "{]x}" open and close bookmark x, as report() also uses them. Bookmark 1 wraps the
// header's name cell. Positions 2 to 10 add nine rows numbered 1 to 9. For example, position 2
// gives row "1" holding label lblMmb_CName2 inside bookmark bkmPrt_MmbCName2.
std::vector<LayoutRow> memberRows() {
    std::vector<LayoutRow> rows{memberTableHeader()};
    rows[0][1] = "{[" + memberBookmark(1) + "}" + rows[0][1] + "{]" + memberBookmark(1) + "}";
    for (int position = 2; position <= 10; ++position) {
        // Each row is sized to the header, so every row has 11 cells and the ones not set stay
        // empty.
        LayoutRow row(memberTableHeader().size());
        row[0] = std::to_string(position - 1);
        std::string bookmark = memberBookmark(position);
        row[1] = "{[" + bookmark + "}{" + memberLabel(position) + "}{]" + bookmark + "}";
        rows.push_back(row);
    }
    return rows;
}

void members(LayoutWriter& w) {
    heading(w);
    w.line("项目负责人：{bkmPrt_AppCName}", {}, kSpaced);
    w.line("项目组主要参与者（不含项目负责人）：", {}, kSpaced);
    w.table(memberRows(), memberTableWidths(), {.fontSize = 9});
    w.builder().paragraph();
    w.line("项目组人员统计（人）：", {}, kSpaced);
    // Seven equal columns of 1376, one for each head-count column.
    w.table(headCountRows(), std::vector<int>(7, 1376), {});
    w.builder().paragraph();
    w.line("合作研究单位（续）：", {}, kSpaced);
    w.table({{"单位代码", "单位名称"}, {"{bmkDtl_CoOrgCode3}", "{lblDtl_CoOrgCName3}"}}, {2400, 7238}, {});
}

// Each BudgetItemTable entry with number n gets the fields budgetN and bgtdescN. collectItems
// derives the same names from the same table, so the layout and the inventory stay in step.
void budget(LayoutWriter& w) {
    heading(w);
    w.line("（金额单位：万元）", {}, {.alignment = "right"});
    std::vector<LayoutRow> rows{budgetTableHeader()};
    for (const BudgetItem& item : BudgetItemTable) {
        std::string n = std::to_string(item.n);
        rows.push_back({std::string(item.itemNo), std::string(item.itemName), "{budget" + n + "}", "{bgt_desc" + n + "}"});
    }
    w.table(rows, budgetTableWidths(), {});
}

void reportHeading(LayoutWriter& w) {
    heading(w);
    w.line("请按照所选资助类别的撰写提纲撰写报告正文。选定或更改资助类别后，提纲会自动插入下方；"
           "更改资助类别前请先将已写的正文另行保存并清空正文。",
           {}, kSpaced);
    w.line("{CmdShowOutline}", {}, kSpaced);
}

// With no body, a single placeholder paragraph stands for the bookmark. Otherwise the bookmark
// opens on the first paragraph and closes on the last, so a one-paragraph body {"a"} becomes
// "{[bkmRpt_FullReport}a{]bkmRpt_FullReport}".
void report(LayoutWriter& w, const std::vector<std::string>& body) {
    if (body.empty()) {
        w.line("{bkmRpt_FullReport}");
        return;
    }
    for (std::size_t i = 0; i < body.size(); ++i) {
        std::string text = body[i];
        if (i == 0) text = "{[bkmRpt_FullReport}" + text;
        if (i + 1 == body.size()) text += "{]bkmRpt_FullReport}";
        w.line(text, {}, kSpaced);
    }
}

void attachments(LayoutWriter& w) {
    heading(w);
    w.line("请列出随申请书一同报送的附件材料（如推荐信、证明材料、代表性论著等）的名称。", {}, kSpaced);
    for (const char* number : {"1.", "2.", "3."}) w.line(number, {}, kSpaced);
}

// Builds the header plus nine rows numbered 1 to 9, with every other cell left empty.
std::vector<LayoutRow> checkRows() {
    std::vector<LayoutRow> rows{checkTableHeader()};
    for (int position = 2; position <= 10; ++position) {
        LayoutRow row(checkTableHeader().size());
        row[0] = std::to_string(position - 1);
        rows.push_back(row);
    }
    return rows;
}

// tblchk_MemberCheck opens at the end of the last check line and closes on the line after the
// table, so the bookmark spans the whole member table. The control holding the older store is
// added only when olderStore is not empty.
void checkPage(LayoutWriter& w, const std::string& olderStore) {
    heading(w);
    w.line("{bkmChk_Prompt}", kSmall, kCentred);
    const std::vector<std::string>& lines = checkPageLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        w.line(lines[i] + (i + 1 == lines.size() ? "{[tblchk_MemberCheck}" : ""), {}, kSpaced);
    w.table(checkRows(), checkTableWidths(), {});
    w.line("{]tblchk_MemberCheck}");
    for (const std::string& line : signatureLines()) w.line(line, {}, kSpaced);
    w.line("{cmdProtectBakBak}", {}, {.alignment = "right"});
    w.line("{bkmpwd}{lblPrj_XML}");
    if (!olderStore.empty())
        w.builder().control({.name = kOlderStoreLabel,
                             .caption = olderStore,
                             .width = 6,
                             .height = 6,
                             .backColor = kSilver,
                             .foreColor = kWhite,
                             .fontSize = 1});
}

}  // namespace

// ":decade" is printed in front of the year field in the cover's date row, so the year entry
// completes the printed date.
TemplateContent freshTemplateContent() {
    return {.values = {{":decade", "201"}, {"bkmChk_Prompt", "(此页自动生成,打印后签字盖章)"}, {"bkmpwd", " "}},
            .body = {},
            .olderStore = {}};
}

// The order of calls is fixed. Each endSection advances the section number that heading() looks
// up, so cover through check page must stay in inventory order 1 to 9. Moving a section would
// print another section's title or throw.
void writeProposalTemplate(const std::string& path, const TemplateContent& content) {
    LayoutWriter w(content.values);
    cover(w);
    w.endSection();
    instructions(w);
    w.endSection();
    basicInformation(w);
    w.endSection();
    members(w);
    w.endSection();
    budget(w);
    w.endSection();
    reportHeading(w);
    w.endSection();
    report(w, content.body);
    w.endSection();
    attachments(w);
    w.endSection();
    checkPage(w, content.olderStore);
    w.finish(path).save();
}

}  // namespace zarva::tmpl
