// RangeObject, a stretch of the main text: Text, Start, End, Select, Copy, Paste, InsertFile, its
// fields, tables, shapes and paragraph format.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/RangeSource.h"
#include "platform/word/dispatch/WordObject.h"

#include <optional>

namespace word::dispatch {

class RangeObject : public WordObject<RangeObject>, public RangeSource {
public:
    // A form field's range also reads and sets the highlight of the field's result.
    RangeObject(WordDocument document, Range range, std::optional<FormField> field = {});
    static const com::DispatchTable& dispatchTable();

    com::HRESULT QueryInterface(const com::IID& riid, void** object) override;
    com::ULONG AddRef() override { return WordObject::AddRef(); }
    com::ULONG Release() override { return WordObject::Release(); }
    Range nativeRange() const override { return range_; }

private:
    FormField& field();

    WordDocument document_;
    Range range_;
    std::optional<FormField> field_;
};

}  // namespace word::dispatch
