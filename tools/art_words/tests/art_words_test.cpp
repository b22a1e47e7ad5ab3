// art_words_test.cpp -- placeholder
#include <gtest/gtest.h>
TEST(ArtWords, Builds) {}
