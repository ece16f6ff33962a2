#pragma once

#include "php/PhpEngine.h"

namespace QuillmarshPhp {
// The class entries the engine gave the six classes at start-up; read-only afterwards.
extern zend_class_entry* g_pWorkbookClassEntry;
extern zend_class_entry* g_pWorksheetClassEntry;
extern zend_class_entry* g_pCellClassEntry;
extern zend_class_entry* g_pStyleClassEntry;
extern zend_class_entry* g_pColorClassEntry;
extern zend_class_entry* g_pPictureClassEntry;

void RegisterWorkbookClass();
void RegisterWorksheetClass();
void RegisterCellClass();
void RegisterStyleClass();
void RegisterColorClass();
void RegisterPictureClass();
}  // namespace QuillmarshPhp
