// The outline files of the grant types ("PrpTmp/<name>"): small .docx packages whose body is the
// writing outline that replaces the proposal's body text when the grant type changes.
#include "samples/template/OutlineFiles.h"

#include "platform/word/DocumentBuilder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace zarva::tmpl {

namespace {

// Headings shared by every outline, in printed order. writeOutline treats a heading that starts
// with the full-width opening parenthesis as a part heading and any other as a numbered item.
const std::vector<std::string> kCommonHeadings = {
    "（一）立项依据与研究内容",
    "1. 项目的立项依据（研究意义、国内外研究现状及发展动态分析，附主要参考文献目录）",
    "2. 研究目标、研究内容以及拟解决的关键科学问题",
    "3. 拟采取的研究方案及可行性分析（研究方法、技术路线、实验手段、关键技术等）",
    "4. 本项目的特色与创新之处",
    "5. 年度研究计划及预期研究结果",
    "（二）研究基础与工作条件",
    "1. 与本项目相关的研究工作积累和已取得的研究成绩",
    "2. 已具备的实验条件，尚缺少的实验条件和拟解决的途径",
    "3. 申请人和项目组主要参与者简介",
    "4. 申请人承担的在研项目与已完成项目情况",
    "（三）经费申请说明",
    "（四）其他需要说明的问题",
};

// Keyed by the outline file name from the table's third column. A file that has an entry here gets
// exactly one extra part heading, placed after the common ones. A file without one gets only the
// common headings.
const std::map<std::string, std::string> kGrantTypeHeadings = {
    {"MS002.dat", "（五）探索性说明：原创思路、主要风险及应对办法"},
    {"ZD001.dat", "（五）项目的组织实施、协作分工与管理措施"},
    {"ZDYJ1.dat", "（五）与重大研究计划总体目标和核心科学问题的关系"},
    {"ZDYJ2.dat", "（五）与重大研究计划的集成方式及对总体目标的贡献"},
    {"QN001.dat", "（五）申请人的研究潜力与今后的成长计划"},
    {"DQ001.dat", "（五）项目对本地区科学研究与人才培养的作用"},
    {"JQ001.dat", "（五）申请人的代表性研究成果与今后五年的研究设想"},
    {"HW001.dat", "（五）境外合作者的工作安排及每年在国内工作的时间"},
    {"HW002.dat", "（五）前期合作的进展与延续资助期间的工作安排"},
    {"LH001.dat", "（五）研究工作与联合资助方需求的结合情况"},
    {"LH002.dat", "（五）人才培养计划与联合资助方的支持条件"},
    {"ZX001.dat", "（五）专项的具体要求及预期效益"},
    {"ZX002.dat", "（五）对数学学科发展的作用与青年人才培养"},
    {"ZX003.dat", "（五）仪器研制的技术指标、进度与验收方式"},
    {"ZX004.dat", "（五）科普对象、传播形式与预期受众规模"},
    {"GJ001.dat", "（五）合作方情况、合作基础与双方分工"},
    {"GJ002.dat", "（五）会议主题、规模、议程与组织安排"},
    {"YQ001.dat", "（五）申请人近五年的主要成果与学术贡献"},
};

// Splits on every tab with getline, so empty fields between two tabs are kept. A trailing tab adds
// no empty field, because the last getline extracts nothing and fails. An empty line gives no
// fields at all.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

// Replaces every "##" in a grant-type key with an em dash. The next search starts at the
// replacement itself, which holds no "##", so "a####b" becomes "a——b".
std::string readable(const std::string& key) {
    std::string text = key;
    for (std::size_t at = text.find("##"); at != std::string::npos; at = text.find("##", at))
        text.replace(at, 2, "—");
    return text;
}

// Writes a title, then one line listing the grant-type keys joined by a full-width semicolon, then
// the headings. A part heading is bold 12 pt and kept with the next paragraph. An item heading is
// 10.5 pt and is followed by an empty paragraph to write in.
void writeOutline(const std::string& path, const OutlineFile& outline) {
    word::DocumentBuilder b;
    b.paragraph({.alignment = "center", .spaceAfter = 12}).text("报告正文撰写提纲", {.bold = true, .size = 15});
    std::string types;
    for (const std::string& key : outline.grantTypes) types += (types.empty() ? "" : "；") + readable(key);
    b.paragraph({.spaceAfter = 6}).text("适用类别：" + types, {.size = 9, .color = "595959"});
    for (const std::string& heading : outlineHeadings(outline)) {
        // rfind at position 0 is a starts-with test: it returns 0 only when the heading begins
        // with "（".
        bool part = heading.rfind("（", 0) == 0;
        b.paragraph({.spaceAfter = 6, .keepWithNext = part}).text(heading, {.bold = part, .size = part ? 12 : 10.5});
        if (!part) b.paragraph({.spaceAfter = 6});
    }
    b.lastSectionProtected(false);
    b.save(path);
}

}  // namespace

// Column two (fields[1]) is the grant-type key and column three is the file name. The line counter
// also counts skipped blank and '#' lines, so error messages give the real line in the source. For
// example, "x\tA\tMS001.dat" and "y\tB\tMS001.dat" yield one entry, MS001.dat with keys {A, B}.
std::vector<OutlineFile> readOutlineTable(const std::string& sourcePath) {
    std::ifstream in(sourcePath);
    if (!in) throw std::runtime_error("cannot read " + sourcePath);
    std::vector<OutlineFile> outlines;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Drops a trailing carriage return so files with CRLF line endings parse the same as LF
        // ones.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields = splitTabs(line);
        if (fields.size() < 3 || fields[2].empty())
            throw std::runtime_error(sourcePath + ":" + std::to_string(number) + ": no outline file named");
        auto found = std::find_if(outlines.begin(), outlines.end(),
                                  [&](const OutlineFile& o) { return o.file == fields[2]; });
        // insert returns an iterator to the new element, so the push below serves both a new and
        // an existing file.
        if (found == outlines.end()) found = outlines.insert(outlines.end(), {fields[2], {}});
        found->grantTypes.push_back(fields[1]);
    }
    return outlines;
}

std::vector<std::string> outlineHeadings(const OutlineFile& outline) {
    std::vector<std::string> headings = kCommonHeadings;
    auto extra = kGrantTypeHeadings.find(outline.file);
    if (extra != kGrantTypeHeadings.end()) headings.push_back(extra->second);
    return headings;
}

// The whole table is read before the folder is created, so a bad line throws before anything is
// written. The count is of distinct outline files, not of table lines.
std::size_t writeOutlineFiles(const std::string& sourcePath, const std::string& folder) {
    std::vector<OutlineFile> outlines = readOutlineTable(sourcePath);
    std::filesystem::create_directories(folder);
    for (const OutlineFile& outline : outlines)
        writeOutline((std::filesystem::path(folder) / outline.file).string(), outline);
    return outlines.size();
}

}  // namespace zarva::tmpl
