/*
 * Turns parsed Markdown into short strings that tests can compare. DescribeBlocks and
 * DescribeBlock call each other for quotes and list items, so nesting in the document shows as
 * nested braces, and inline content ends up in DescribeRuns. Text is not escaped, so the result is
 * meant for comparing and reading, not for parsing back.
 */
#pragma once

#include <string>

#include "tirsane/markdown/MdBlockquote.h"
#include "tirsane/markdown/MdCodeBlock.h"
#include "tirsane/markdown/MdDocument.h"
#include "tirsane/markdown/MdHeading.h"
#include "tirsane/markdown/MdList.h"
#include "tirsane/markdown/MdParagraph.h"
#include "tirsane/markdown/MdTable.h"
#include "tirsane/markdown/MdThematicBreak.h"

namespace tirsane::markdown {

// A compact text of runs and blocks, so that a table of cases reads at a glance.
inline std::string DescribeRuns(const RichTextRuns& runs) {
  std::string text;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i > 0) text += '+';
    // The letters have a fixed order, so equal styles always read alike. A bold link a to u is
    // BL:a->u, and plain x followed by italic y is x+I:y.
    std::string letters;
    if (HasStyle(runs[i].Style, RichTextStyle::Bold)) letters += 'B';
    if (HasStyle(runs[i].Style, RichTextStyle::Italic)) letters += 'I';
    if (HasStyle(runs[i].Style, RichTextStyle::Strikethrough)) letters += 'S';
    if (HasStyle(runs[i].Style, RichTextStyle::Code)) letters += 'C';
    if (HasStyle(runs[i].Style, RichTextStyle::Link)) letters += 'L';
    if (!letters.empty()) text += letters + ":";
    text += runs[i].Text;
    if (runs[i].LinkUrl) text += "->" + *runs[i].LinkUrl;
  }
  return text;
}

// Needed ahead of its definition, because DescribeBlock calls it for nested blocks.
inline std::string DescribeBlocks(const MdBlockList& blocks);

inline std::string DescribeBlock(const MdBlock& block) {
  // A pointer dynamic_cast gives null for a block of another type, so the tests fall through one
  // by one.
  if (auto* h = dynamic_cast<const MdHeading*>(&block))
    return "H" + std::to_string(h->Level) + "(" + DescribeRuns(h->Inlines) + ")";
  if (auto* p = dynamic_cast<const MdParagraph*>(&block)) return "P(" + DescribeRuns(p->Inlines) + ")";
  if (auto* c = dynamic_cast<const MdCodeBlock*>(&block)) return "C[" + c->Language + "](" + c->Literal + ")";
  if (auto* q = dynamic_cast<const MdBlockquote*>(&block)) return "Q{" + DescribeBlocks(q->Blocks) + "}";
  if (auto* l = dynamic_cast<const MdList*>(&block)) {
    // The 1 is part of the mark, not the start number: an ordered list that starts at 5 reads
    // L1.5.
    std::string text = l->Ordered ? "L1." + std::to_string(l->Start) : "L-";
    for (const auto& item : l->Items) text += "{" + DescribeBlocks(item->Blocks) + "}";
    return text;
  }
  if (auto* t = dynamic_cast<const MdTable*>(&block)) {
    std::string text = "T[";
    // One letter a column, so a left and a right column give T[LR]. Whatever is neither left nor
    // centre shows as R.
    for (MdAlign a : t->Alignments) text += a == MdAlign::Left ? 'L' : a == MdAlign::Center ? 'C' : 'R';
    text += "]";
    auto cells = [](const std::vector<RichTextRuns>& row) {
      std::string out = "(";
      // Cells a and b read (a;b); an empty cell still keeps its semicolon, so the number of
      // columns stays visible.
      for (std::size_t i = 0; i < row.size(); ++i) out += (i ? ";" : "") + DescribeRuns(row[i]);
      return out + ")";
    };
    text += cells(t->HeaderCells);
    for (const auto& row : t->Rows) text += cells(row);
    return text;
  }
  if (dynamic_cast<const MdThematicBreak*>(&block)) return "HR";
  // A block of any other type stays visible in the comparison instead of vanishing from it.
  return "?";
}

inline std::string DescribeBlocks(const MdBlockList& blocks) {
  std::string text;
  for (std::size_t i = 0; i < blocks.size(); ++i) text += (i ? " | " : "") + DescribeBlock(*blocks[i]);
  return text;
}

inline std::string Describe(const MdDocument& document) {
  return DescribeBlocks(document.Blocks);
}

}  // namespace tirsane::markdown
