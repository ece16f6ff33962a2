/*
 * Defines the module's entry point and the global class entries. When PHP loads the module it
 * calls get_module, then runs ModuleStartup, which registers the six classes and so fills in the
 * entries that parameter checks and object creation rely on.
 */
#include "php/PhpClasses.h"

zend_class_entry* QuillmarshPhp::g_pWorkbookClassEntry;
zend_class_entry* QuillmarshPhp::g_pWorksheetClassEntry;
zend_class_entry* QuillmarshPhp::g_pCellClassEntry;
zend_class_entry* QuillmarshPhp::g_pStyleClassEntry;
zend_class_entry* QuillmarshPhp::g_pColorClassEntry;
zend_class_entry* QuillmarshPhp::g_pPictureClassEntry;

namespace {
// Runs once per process, before any script, so the class entries can be plain globals that
// requests only read.
zend_result ModuleStartup(INIT_FUNC_ARGS)
{
    (void)type;
    (void)module_number;
    QuillmarshPhp::RegisterWorkbookClass();
    QuillmarshPhp::RegisterWorksheetClass();
    QuillmarshPhp::RegisterCellClass();
    QuillmarshPhp::RegisterStyleClass();
    QuillmarshPhp::RegisterColorClass();
    QuillmarshPhp::RegisterPictureClass();
    return SUCCESS;
}

zend_module_entry g_moduleEntry = {STANDARD_MODULE_HEADER,
                                   "Quillmarsh",
                                   nullptr,  // no functions: the module adds classes only
                                   ModuleStartup,
                                   nullptr,  // module shutdown
                                   nullptr,  // request start-up
                                   nullptr,  // request shutdown
                                   nullptr,  // module information
                                   nullptr,  // no version
                                   STANDARD_MODULE_PROPERTIES};
}  // namespace

// PHP looks this function up by its name in the loaded library, so it needs C linkage and has to
// be exported.
extern "C" ZEND_DLEXPORT zend_module_entry* get_module()
{
    return &g_moduleEntry;
}
