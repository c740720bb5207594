// Figures for a proposal-sized document (about 200 pages): open, name look-ups, writes, save, protection.
#include "platform/word/DocumentBuilder.h"
#include "platform/word/WordDocument.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

const std::string& bigDocument() {
    // Built once, by an immediately invoked lambda, into a fixed file in the temporary folder.
    static const std::string path = [] {
        word::DocumentBuilder builder;
        // Each of the 200 pages gets 20 body paragraphs, one bookmark and one form field. Every
        // 10th page adds a 10 × 5 table and every 20th a control: 200 bookmarks, 200 fields, 20
        // tables and 10 controls in all.
        for (int page = 0; page < 200; ++page) {
            for (int line = 0; line < 20; ++line)
                builder.paragraph().text("Body text of page " + std::to_string(page) + ", line " + std::to_string(line) +
                                         ", long enough to fill most of a printed line of the proposal.");
            // Bookmark names run from bmk0 to bmk199, and form-field names from ffd0 to ffd199.
            builder.paragraph().text("Value: ").bookmark("bmk" + std::to_string(page), "value " + std::to_string(page));
            builder.paragraph().text("Field: ").formField({.name = "ffd" + std::to_string(page), .result = "x"});
            if (page % 10 == 0) {
                builder.beginTable(10, 5);
                for (int r = 1; r <= 10; ++r)
                    for (int c = 1; c <= 5; ++c) builder.cell(r, c).text("cell " + std::to_string(r * c));
                builder.endTable();
            }
            if (page % 20 == 0) builder.paragraph().control({.name = "lbl" + std::to_string(page), .caption = "label"});
        }
        std::string file = (std::filesystem::temp_directory_path() / "word-bench-200-pages.docx").string();
        builder.save(file);
        return file;
    }();
    return path;
}

void BM_OpenAndIndex(benchmark::State& state) {
    for (auto _ : state) {
        word::WordDocument document = word::WordDocument::open(bigDocument());
        // The first look-up after opening indexes the text, so this figure covers opening and
        // indexing together.
        benchmark::DoNotOptimize(document.bookmarkExists("bmk0"));
    }
}
BENCHMARK(BM_OpenAndIndex)->Unit(benchmark::kMillisecond);

void BM_LookUpByName(benchmark::State& state) {
    word::WordDocument document = word::WordDocument::open(bigDocument());
    int i = 0;
    for (auto _ : state) {
        // i % 200 cycles through every bookmark and form field in turn.
        std::string n = std::to_string(i++ % 200);
        benchmark::DoNotOptimize(document.bookmark("bmk" + n).range().start());
        benchmark::DoNotOptimize(document.formField("ffd" + n).result());
    }
}
BENCHMARK(BM_LookUpByName)->Unit(benchmark::kMicrosecond);

// A change anywhere makes the next look-up index the text again.
void BM_IndexAfterChange(benchmark::State& state) {
    word::WordDocument document = word::WordDocument::open(bigDocument());
    for (auto _ : state) {
        // The same protection flag is set on every iteration, and the look-up after it is what is
        // timed.
        document.section(1).setProtectedForForms(true);
        benchmark::DoNotOptimize(document.bookmarkExists("bmk1"));
    }
}
BENCHMARK(BM_IndexAfterChange)->Unit(benchmark::kMillisecond);

// The controller's bookmark write: take the range, replace its text, re-span the bookmark.
void BM_SetBookmarkText(benchmark::State& state) {
    word::WordDocument document = word::WordDocument::open(bigDocument());
    int i = 0;
    for (auto _ : state) {
        // i is incremented while the name is built, so the first iteration writes "new value 1"
        // into bmk0.
        std::string name = "bmk" + std::to_string(i++ % 200);
        word::Range range = document.bookmark(name).range();
        range.setText("new value " + std::to_string(i));
        document.addBookmark(name, range);
    }
}
BENCHMARK(BM_SetBookmarkText)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    word::WordDocument document = word::WordDocument::open(bigDocument());
    // One change is made before timing, so the saved document differs from the file it was opened
    // from.
    document.bookmark("bmk1").range().setText("changed");
    std::string target = (std::filesystem::temp_directory_path() / "word-bench-save.docx").string();
    // The same target is overwritten on every iteration and removed afterwards.
    for (auto _ : state) document.saveAs(target);
    std::remove(target.c_str());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// The bracket the controller puts around every change of a protected proposal.
void BM_UnprotectProtectBracket(benchmark::State& state) {
    word::WordDocument document = word::WordDocument::open(bigDocument());
    // The document is protected once before the loop, so each iteration starts protected and ends
    // protected with the same password.
    document.protect(word::WordDocument::kAllowOnlyFormFields, true, "bench-password");
    for (auto _ : state) {
        document.unprotect("bench-password");
        document.protect(word::WordDocument::kAllowOnlyFormFields, true, "bench-password");
    }
}
BENCHMARK(BM_UnprotectProtectBracket)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main for these benchmarks.
BENCHMARK_MAIN();
