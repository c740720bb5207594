// Generated organisations and disciplines with names of realistic length.
#include "bench/LargeCodeTableFile.h"

#include "data/CodeTables.h"
#include "samples/codetable/CodeTableWriter.h"

#include <cstdio>

namespace zarva {
namespace {

// Ten cities and five kinds, chosen by i % 10 and i % 5. For example, i = 8 gives "中山第8第一人民医院".
const char* const kCities[] = {"北京", "上海", "广州", "武汉", "成都", "西安", "南京", "杭州", "中山", "长沙"};
const char* const kKinds[] = {"理工大学", "师范学院", "材料研究所", "第一人民医院", "电子技术有限公司"};

std::string number(const char* format, std::size_t n)
{
    char text[32];
    // The 32-byte buffer holds any %zu or %08zu number; snprintf truncates rather than overflows.
    std::snprintf(text, sizeof text, format, n);
    return text;
}

void addOrganisations(CodeTableWriter& writer, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::string city = kCities[i % 10];
        // Twelve fields per organisation. The code is 10000000 + i, so it stays eight digits for
        // every i up to 89999999; the street number cycles through i % 997.
        writer.addRecord(ctOrganization,
                         {number("%08zu", 10000000 + i), city + "第" + number("%zu", i) + kKinds[i % 5], "1", "广东",
                          city + "市科技路" + number("%zu", i % 997) + "号", "510275", "0101",
                          "www.org" + number("%zu", i) + ".edu.cn", "王明", "020-84110000", "020-84110001",
                          "office@org" + number("%zu", i) + ".edu.cn"});
    }
}

void addDisciplines(CodeTableWriter& writer)
{
    // Departments A to H, 25 disciplines each, and 49 finer codes under each discipline: 8 × 25 ×
    // (1 + 49) = 10000 records, with codes such as "A01" and "A0101".
    for (char department = 'A'; department <= 'H'; ++department)
        for (std::size_t discipline = 1; discipline <= 25; ++discipline) {
            const std::string code = department + number("%02zu", discipline);
            writer.addRecord(ctDiscipline, {code, "学科" + code});
            for (std::size_t finer = 1; finer <= 49; ++finer)
                writer.addRecord(ctDiscipline, {code + number("%02zu", finer), "细分方向" + code + number("%02zu", finer)});
        }
}

} // namespace

std::string largeCodeTableImage(std::size_t organisations)
{
    CodeTableWriter writer;
    addOrganisations(writer, organisations);
    addDisciplines(writer);
    // A single record each in the nationality and degree tables.
    writer.addRecord(ctNationality, {"01", "汉族"});
    writer.addRecord(ctDegree, {"1", "博士"});
    return writer.image();
}

} // namespace zarva
