// Fixtures of the controller tests: a proposal template made with the builder, opened as a late-bound
// document beside the sample data file, and the calls that read back what the controller wrote.
#include "tests/controller/ProposalTemplate.h"

#include "controller/FixedDocumentPassword.h"
#include "platform/word/DocumentBuilder.h"
#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/DocumentDispatch.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace zarva::test {

namespace {

// Each cover bookmark follows a label and holds "旧" until the controller writes it; "version" is
// the counter that UpdateVersion reads and rewrites.
const std::vector<std::string> kCoverBookmarks{
    "bmkPrj_DisNoName", "bmkPrj_helptype", "bmkPrj_secondtypenote", "bmkPrj_accessorynote", "bmkPrj_ctitle",
    "bmkPrj_cname", "bmkPrj_Tel", "bmkPrj_commaddress", "bmkPrj_postalcode", "bmkPrj_Email", "bmkPrj_orgname",
    "bmkPrj_OrgTel", "bmkDtl_ppsReqamtTitle", "bmkDtl_ppsReqamt", "bmkDtl_ppsResearch", "bmkDtl_Research_direction",
    "version"};

// Detail bookmarks are built like the cover ones, each with "旧" as its starting text.
const std::vector<std::string> kDetailBookmarks{
    "bmkchk_AppCName", "bkmPrt_AppCName", "bmkDtl_Appgender", "bmkDtl_AppBirthYear", "bmkDtl_AppBirthMonth",
    "bmkDtl_AppNation", "bmkDtl_AppProf", "bmkDtl_AppDegree", "bmkDtl_AppSpecialty", "bmkDtl_AppTel",
    "bmkDtl_AppEmail", "bmkDtl_AppFax", "bmkDtl_AppAddress", "bmkDtl_AppCountryCode", "bmkDtl_AppOrgName",
    "bmkDtl_AppDuration", "bmkchk_thisOrgCName", "bmkDtl_thisOrgOrgCode", "bmkDtl_thisOrgLinkman",
    "bmkDtl_thisOrgEmail", "bmkDtl_thisOrghttp", "bmkDtl_thisOrgtel", "bmkDtl_CoOrgCode1", "bmkDtl_CoOrgCode2",
    "bmkDtl_CoOrgCode3", "bmkchk_ppsCTitle", "bmkDtl_ppsHelpType", "bmkchk_ppsHelpType",
    "bmkDtl_ppsSecondtypenote", "bmkchk_ppsSecondtypenote", "bmkDtl_ppsAccessorynote", "bmkchk_ppsAccessorynote",
    "bmkDtl_ppsDisno1", "bmkDtl_ppsDisno2", "bmkDtl_ppslabno1", "bmkDtl_ppsStartYear", "bmkDtl_ppsStartMonth",
    "bmkDtl_ppsEndYear", "bmkDtl_ppsEndMonth", "bmkchk_ppsETitle"};

// Detail labels that start with the placeholder caption the controller overwrites.
const std::vector<std::string> kDetailLabels{"lblDtl_AppCName", "lblDtl_ppsCName", "lblDtl_thisOrgCName",
                                             "lblDtl_CoOrgCName1", "lblDtl_CoOrgCName2", "lblDtl_CoOrgCName3"};

// Form fields in the details section, each behind a text label with its own name.
const std::vector<std::string> kFormFields{"ffdDtl_ppsCKeyWords", "ffdDtl_ppsEKeyWords", "ffdDtl_ppsCsummary",
                                           "ffdDtl_ppsEsummary",  "ffdMmb_TotalNo",      "ffdMmb_seniorno",
                                           "ffdMmb_middle_no",    "ffdMmb_juniorno",     "ffdMmb_postdrno",
                                           "ffdMmb_drcanno",      "ffdMmb_mscanno"};

// A field whose name is not in formFieldResults gets an empty result.
word::FormFieldOptions field(const TemplateOptions& options, const std::string& name)
{
    const auto result = options.formFieldResults.find(name);
    return {.name = name, .result = result == options.formFieldResults.end() ? std::string() : result->second};
}

// The bookmark covers only the value after the label text, so reading it back returns just the
// value.
void labelled(word::DocumentBuilder& builder, const std::string& name, const std::string& text)
{
    builder.paragraph().text(name + "：").bookmark(name, text);
}

// The first section: the title, the store label, the optional older store label, the cover
// bookmarks and the three date fields.
void cover(word::DocumentBuilder& builder, const TemplateOptions& options)
{
    builder.paragraph().text("申请书", {.bold = true, .size = 22});
    builder.paragraph().control({.name = "lblPrj_XML", .caption = options.storeCaption});
    if (options.olderStoreLabel)
        builder.paragraph().control({.name = "lblPrj_XML1", .caption = options.olderStoreCaption});
    for (const std::string& name : kCoverBookmarks) labelled(builder, name, "旧");
    // The text "201" stands before the year field, so a year fills only the last digit of the
    // year.
    builder.paragraph().text("填表日期：201");
    for (const char* name : {"ffdPrj_Year", "ffdPrj_Month", "ffdPrj_Day"}) builder.formField(field(options, name));
    builder.endSection(true);
}

void details(word::DocumentBuilder& builder, const TemplateOptions& options)
{
    // Each detail label follows text with its own name and starts with the placeholder caption.
    for (const std::string& name : kDetailLabels)
        builder.paragraph().text(name + "：").control({.name = name, .caption = "[在此录入修改]"});
    for (const std::string& name : kDetailBookmarks) labelled(builder, name, "旧");
    for (const std::string& name : kFormFields) builder.paragraph().text(name + "：").formField(field(options, name));
    builder.endSection(true);
}

// Member labels 2 to 10 come first, then an 11×11 table whose second column holds a name bookmark
// with the filler "xingming" in rows 1 to 10.
void memberTables(word::DocumentBuilder& builder)
{
    for (int n = 2; n <= 10; ++n)
        builder.paragraph().control({.name = "lblMmb_CName" + std::to_string(n), .caption = "[在此录入修改]"});
    builder.paragraph().text("项目组主要成员");
    builder.beginTable(11, 11);
    for (int n = 1; n <= 10; ++n) builder.cell(n, 2).bookmark("bkmPrt_MmbCName" + std::to_string(n), "xingming");
    builder.endTable();
    builder.paragraph().text("成员核对表");
    builder.beginTable(11, 5);
    // The check table is reached through a bookmark in its first cell.
    builder.cell(1, 1).bookmark("tblchk_MemberCheck", "序号");
    builder.endTable();
    builder.paragraph();
    builder.endSection(true);
}

void budget(word::DocumentBuilder& builder, const TemplateOptions& options)
{
    builder.paragraph().text("经费预算");
    // There are 24 budget rows, each with an amount field and a description field.
    for (int n = 1; n <= 24; ++n) {
        builder.paragraph().text(std::to_string(n) + "：");
        builder.formField(field(options, "budget" + std::to_string(n)));
        builder.formField(field(options, "bgt_desc" + std::to_string(n)));
    }
    builder.endSection(true);
}

} // namespace

// The sample data file is copied in under the name the controller looks for beside the document.
ProposalFolder::ProposalFolder() { std::filesystem::copy_file(SAMPLE_DATA_FILE, folder_.path() / "Const2013.dat"); }

// The sections are built in this order: cover, details, member tables, budget, two short sections,
// the body and the attachment.
word::Package proposalTemplate(const TemplateOptions& options)
{
    word::DocumentBuilder builder;
    cover(builder, options);
    details(builder, options);
    memberTables(builder);
    budget(builder, options);
    builder.paragraph().text("第五节").endSection(true);
    builder.paragraph().text("第六节").endSection(true);
    // The body section is the only one ended with false, and options.bodyText lets tests change
    // its first paragraph.
    builder.paragraph().text(options.bodyText, {.bold = true}).paragraph().text("正文第二段").endSection(false);
    builder.paragraph().text("附件").lastSectionProtected(true);
    word::WordDocument document = builder.document();
    // Protection is applied only after every section is built.
    document.protect(2, true, std::string(FixedDocumentPassword));
    return document.package();
}

void saveProposalTemplate(const std::string& path, const TemplateOptions& options)
{
    // Saves a fresh copy of the package at path, replacing any file there.
    word::WordDocument::fromPackage(proposalTemplate(options), path).save();
}

com::Dispatch openDocument(const word::Package& package, const std::string& path)
{
    // The package is opened in memory at path and is written to disk only when the document is
    // saved.
    return com::Dispatch(word::dispatch::documentDispatch(word::WordDocument::fromPackage(package, path)));
}

com::Dispatch openDocument(const std::string& path)
{
    // Opens the file already saved at path.
    return com::Dispatch(word::dispatch::openDocumentDispatch(path));
}

std::string sampleProposal()
{
    std::ifstream in(SAMPLE_PROPOSAL_FILE, std::ios::binary);
    // The file is read in binary mode, so its bytes arrive exactly as stored for verbatim
    // comparison.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string bookmarkText(const com::Dispatch& document, const std::string& name)
{
    return document.get("Bookmarks").call("Item", {name}).get("Range").get("Text").toText();
}

std::string formFieldResult(const com::Dispatch& document, const std::string& name)
{
    return document.get("FormFields").call("Item", {name}).get("Result").toText();
}

std::string caption(const com::Dispatch& document, const std::string& control)
{
    return document.get(control).get("Caption").toText();
}

std::string cellText(const com::Dispatch& document, const std::string& bookmark, int row, int column)
{
    // Takes the first table that the bookmark's range touches, with row and column numbered from
    // 1.
    std::string text = document.get("Bookmarks")
        .call("Item", {bookmark})
        .get("Range")
        .get("Tables")
        .call("Item", {1})
        .call("Cell", {row, column})
        .get("Range")
        .get("Text")
        .toText();
    // A cell's range ends with the end-of-cell mark.
    if (text.ends_with("\r\a")) text.resize(text.size() - 2);
    return text;
}

std::string sectionText(const com::Dispatch& document, int section)
{
    // The section number starts at 1.
    return document.get("Sections").call("item", {section}).get("Range").get("Text").toText();
}

// A ProtectionType of -1 is Word's value for an unprotected document.
bool isProtected(const com::Dispatch& document) { return document.get("ProtectionType").toInt() != -1; }

} // namespace zarva::test
