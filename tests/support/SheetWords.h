#pragma once

#include "Document.h"

#include <string>
#include <variant>
#include <vector>

// What a sheet says, before any format wraps or escapes it: one heading,
// paragraph, list item, verbatim line, table row (cells joined by "  ") or
// legend entry's meaning a line.
inline std::string Words(const SheetDocument& document)
{
    std::string words;
    for (const SheetBlock& block : document.blocks) {
        if (const auto* heading = std::get_if<HeadingBlock>(&block)) words += heading->text + '\n';
        if (const auto* paragraph = std::get_if<ParagraphBlock>(&block)) words += paragraph->text + '\n';
        if (const auto* list = std::get_if<ListBlock>(&block)) {
            for (const std::string& item : list->items) words += item + '\n';
        }
        if (const auto* verbatim = std::get_if<VerbatimBlock>(&block)) {
            for (const std::string& line : verbatim->lines) words += line + '\n';
        }
        if (const auto* table = std::get_if<TableBlock>(&block)) {
            for (const auto& row : table->rows) {
                std::string line;
                for (const std::string& cell : row) line += (line.empty() ? "" : "  ") + cell;
                words += line + '\n';
            }
        }
        if (const auto* legend = std::get_if<LegendBlock>(&block)) {
            for (const LegendEntry& entry : legend->entries) {
                words += entry.meaning + '\n';
                if (!entry.labelMeaning.empty()) words += entry.labelMeaning + '\n';
            }
        }
    }
    return words;
}

// The sheet's matrices, in order.
inline std::vector<const MatrixBlock*> Matrices(const SheetDocument& document)
{
    std::vector<const MatrixBlock*> matrices;
    for (const SheetBlock& block : document.blocks) {
        if (const auto* matrix = std::get_if<MatrixBlock>(&block)) matrices.push_back(matrix);
    }
    return matrices;
}
