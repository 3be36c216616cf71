// The compiled form library and screen files of the program directory, read
// by the loader: every layout must agree with its form's binding.
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include "form_bindings.h"
#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms_support.h"
#include "platform/dos_files.h"

namespace {

using forms::catalogEntry;

using forms_test::ShippedLibrary;

TEST_F(ShippedLibrary, EveryLayoutHasTheFieldsItsBindingPlaces) {
  int read = 0;
  for (int form = 1; form <= 61; ++form) {
    if (catalogEntry(form).libraryOffset == 0) continue;
    ASSERT_EQ(forms::makeFormCurrent(form), 1) << "form " << form;
    ++read;
    const int fields = uint8_t(catalogEntry(form).lastField + 1);
    const forms::FormBinding* b = forms::generatedBinding(form);
    const int bound = form == 7 || form == 8 ? 105 : (b ? b->fieldCount : 0);
    EXPECT_EQ(fields, bound) << "form " << form;
    for (int i = 0; i < fields; ++i)
      EXPECT_NE(forms::model().formTables.fields[i].storage, forms::model().unboundSink) << form << ":" << i;
  }
  EXPECT_GT(read, 0);
  // Switching back takes every layout from the cache.
  for (int form = 1; form <= 61; ++form) {
    if (catalogEntry(form).libraryOffset == 0) continue;
    EXPECT_EQ(forms::makeFormCurrent(form), 1) << "form " << form;
  }
}

TEST_F(ShippedLibrary, ScreenFilesLoadAsTheScreenForm) {
  for (const char* name : {"SCREEN1.S91", "SCREEN2.S91", "SCREEN3.S91", "PROSCRN.S91"}) {
    std::strcpy(forms::model().currentScreenLibrary, name);
    catalogEntry(0).copiesInUse = 0;
    EXPECT_EQ(forms::makeFormCurrent(0), 1) << name;
    EXPECT_NE(catalogEntry(0).lastText, 255) << name;
  }
  EXPECT_EQ(forms::model().libraryLocation, ' ');
}

// Start-up loads SCREEN1.S91 first; the label room it takes is all the
// screen form's line codes get, whichever screen file comes later.
TEST_F(ShippedLibrary, FirstScreenFileTakesRoomForEveryScreenFilesLineCodes) {
  auto labelBytes = [](const char* name) {
    forms::resetModel();
    std::strcpy(forms::model().currentScreenLibrary, name);
    EXPECT_EQ(forms::makeFormCurrent(0), 1) << name;
    return forms::model().labelStoreEnd;
  };
  const int first = labelBytes("SCREEN1.S91");
  for (const char* name : {"SCREEN2.S91", "SCREEN3.S91", "PROSCRN.S91"})
    EXPECT_LE(labelBytes(name), first) << name;
}

}  // namespace
