#pragma once
// Chapter numbers as a player reads them, the same on every screen (the chapter list, the result
// screens, the chapter boxes, the gift bags, the task and lock texts).
//
// A chapter's number is its position in the chapter table, counted from 0: the number the chapter
// list shows before the chapter's name, and the value ChapterSystem.SelectChapterNumber and
// UnlockChapterNumber hold. The tables' row ids (the map, chapter and chapter box rows) are the
// number + 1. The chapter list shows numbers 1 to 33 (rows 2 to 34).
//
// Position 0 is the lead-in battle that a new player plays straight from the loading scene, before
// the chapter list is ever shown: it has no chapter number on screen, so that the list's first
// chapter is the one a player knows as Chapter 1 everywhere.
//
//   framework::ChapterNumber::OfTableID(2)   // 1
//   framework::ChapterNumber::Title(1)       // "Chapter 1"; Title(0) is ""
#include <string>

namespace framework {

struct ChapterNumber {
  // The number of the chapter whose map, chapter or chapter box row has this id.
  static constexpr int OfTableID(int tableID) { return tableID - 1; }
  // The id of the table rows of the chapter with this number.
  static constexpr int TableID(int number) { return number + 1; }
  // Whether the chapter shows a number on screen (every chapter but the lead-in battle).
  static constexpr bool IsShown(int number) { return number >= 1; }
  // "Chapter {n}" (the text of "chapter_x"), or "" for a chapter that shows no number.
  static std::string Title(int number);
};

}  // namespace framework
