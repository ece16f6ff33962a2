/*
 * Maps built-in function numbers to names and argument counts, and names back to numbers. One
 * constant table, indexed by function number, is the source for all three lookups: the name and
 * the argument count are read from it by position, while the search by name goes through a hash
 * map built from the same rows on the first search. A name found by the search therefore leads
 * back to itself: "ROUND" gives 27, and row 27 gives "ROUND" and 2 arguments. Numbers outside the
 * table and names not in it get fallback answers instead of errors, so callers have to check for
 * these.
 */
#include "Formula/FunctionTable.h"

#include <unordered_map>

#include "Formula/Token.h"

namespace Ledgerkite {

namespace {

// Marks a function whose argument count is not fixed. It has to be negative, because 0 is a real
// count: PI and NOW take no arguments. A test for a fixed count is thus "not equal to this value"
// or "at least 0", never "not zero".
constexpr int32_t VARIABLE_ARGUMENTS = -1;
// The text that stands for a function without a known name. It serves both as the answer for
// numbers outside the table and as the filter that keeps unnamed rows out of the name search, so
// the placeholder rows of the table must spell it exactly the same way. Changing it here alone
// would make the rows that still hold the old text searchable by that text.
const char UNNAMED_FUNCTION[] = "???";

// One row of the table. A row does not store its function number: its position is the number, and
// the trailing comments of the table only repeat it. Inserting, removing or moving a row shifts
// the number of each row after it, so a number without a function keeps its place with a
// placeholder row, as 202 and 203 do between UNREGISTER (201) and USDOLLAR (204). Rows and
// NUM_BUILT_IN_FUNCTION must change together: surplus rows do not compile, while missing ones are
// filled with a null name and a count of 0.
struct FunctionEntry {
    // Points to a string literal, which lives as long as the program. Pointers handed out and
    // views kept as map keys therefore need no copy and no owner. It must not be null, since the
    // map builder makes a string_view from it, which reads up to the terminating zero.
    const char* szName;
    // The exact number of arguments, 0 for none, or VARIABLE_ARGUMENTS when calls may differ in
    // their count. A row says nothing about the smallest or largest count of a variable function:
    // SUM (4) and IF (1) both hold just the marker.
    int32_t nFixedArgument;
};

// Spellings and fixed argument counts of the file format's function table.
const FunctionEntry FUNCTION_TABLE[NUM_BUILT_IN_FUNCTION] = {
    {"COUNT", VARIABLE_ARGUMENTS},              // 0
    {"IF", VARIABLE_ARGUMENTS},                 // 1
    {"ISNA", 1},                                // 2
    {"ISERROR", 1},                             // 3
    {"SUM", VARIABLE_ARGUMENTS},                // 4
    {"AVERAGE", VARIABLE_ARGUMENTS},            // 5
    {"MIN", VARIABLE_ARGUMENTS},                // 6
    {"MAX", VARIABLE_ARGUMENTS},                // 7
    {"ROW", VARIABLE_ARGUMENTS},                // 8
    {"COLUMN", VARIABLE_ARGUMENTS},             // 9
    {"NA", 0},                                  // 10
    {"NPV", VARIABLE_ARGUMENTS},                // 11
    {"STDEV", VARIABLE_ARGUMENTS},              // 12
    {"DOLLAR", VARIABLE_ARGUMENTS},             // 13
    {"FIXED", VARIABLE_ARGUMENTS},              // 14
    {"SIN", 1},                                 // 15
    {"COS", 1},                                 // 16
    {"TAN", 1},                                 // 17
    {"ATAN", 1},                                // 18
    {"PI", 0},                                  // 19
    {"SQRT", 1},                                // 20
    {"EXP", 1},                                 // 21
    {"LN", 1},                                  // 22
    {"LOG10", 1},                               // 23
    {"ABS", 1},                                 // 24
    {"INT", 1},                                 // 25
    {"SIGN", 1},                                // 26
    {"ROUND", 2},                               // 27
    {"LOOKUP", VARIABLE_ARGUMENTS},             // 28
    {"INDEX", VARIABLE_ARGUMENTS},              // 29
    {"REPT", 2},                                // 30
    {"MID", 3},                                 // 31
    {"LEN", 1},                                 // 32
    {"VALUE", 1},                               // 33
    {"TRUE", 0},                                // 34
    {"FALSE", 0},                               // 35
    {"AND", VARIABLE_ARGUMENTS},                // 36
    {"OR", VARIABLE_ARGUMENTS},                 // 37
    {"NOT", 1},                                 // 38
    {"MOD", 2},                                 // 39
    {"DCOUNT", 3},                              // 40
    {"DSUM", 3},                                // 41
    {"DAVERAGE", 3},                            // 42
    {"DMIN", 3},                                // 43
    {"DMAX", 3},                                // 44
    {"DSTDEV", 3},                              // 45
    {"VAR", VARIABLE_ARGUMENTS},                // 46
    {"DVAR", 3},                                // 47
    {"TEXT", 2},                                // 48
    {"LINEST", VARIABLE_ARGUMENTS},             // 49
    {"TREND", VARIABLE_ARGUMENTS},              // 50
    {"LOGEST", VARIABLE_ARGUMENTS},             // 51
    {"GROWTH", VARIABLE_ARGUMENTS},             // 52
    {"GOTO", 1},                                // 53
    {"HALT", VARIABLE_ARGUMENTS},               // 54
    {"RETURN", VARIABLE_ARGUMENTS},             // 55
    {"PV", VARIABLE_ARGUMENTS},                 // 56
    {"FV", VARIABLE_ARGUMENTS},                 // 57
    {"NPER", VARIABLE_ARGUMENTS},               // 58
    {"PMT", VARIABLE_ARGUMENTS},                // 59
    {"RATE", VARIABLE_ARGUMENTS},               // 60
    {"MIRR", 3},                                // 61
    {"IRR", VARIABLE_ARGUMENTS},                // 62
    {"RAND", 0},                                // 63
    {"MATCH", VARIABLE_ARGUMENTS},              // 64
    {"DATE", 3},                                // 65
    {"TIME", 3},                                // 66
    {"DAY", 1},                                 // 67
    {"MONTH", 1},                               // 68
    {"YEAR", 1},                                // 69
    {"WEEKDAY", 1},                             // 70
    {"HOUR", 1},                                // 71
    {"MINUTE", 1},                              // 72
    {"SECOND", 1},                              // 73
    {"NOW", 0},                                 // 74
    {"AREAS", 1},                               // 75
    {"ROWS", 1},                                // 76
    {"COLUMNS", 1},                             // 77
    {"OFFSET", VARIABLE_ARGUMENTS},             // 78
    {"ABSREF", 2},                              // 79
    {"RELREF", 2},                              // 80
    {"ARGUMENT", VARIABLE_ARGUMENTS},           // 81
    {"SEARCH", VARIABLE_ARGUMENTS},             // 82
    {"TRANSPOSE", 1},                           // 83
    {"ERROR", VARIABLE_ARGUMENTS},              // 84
    {"STEP", 0},                                // 85
    {"TYPE", 1},                                // 86
    {"ECHO", VARIABLE_ARGUMENTS},               // 87
    {"SET.NAME", VARIABLE_ARGUMENTS},           // 88
    {"CALLER", 0},                              // 89
    {"DEREF", 1},                               // 90
    {"WINDOWS", VARIABLE_ARGUMENTS},            // 91
    {"SERIES", VARIABLE_ARGUMENTS},             // 92
    {"DOCUMENTS", VARIABLE_ARGUMENTS},          // 93
    {"ACTIVE.CELL", 0},                         // 94
    {"SELECTION", 0},                           // 95
    {"RESULT", VARIABLE_ARGUMENTS},             // 96
    {"ATAN2", 2},                               // 97
    {"ASIN", 1},                                // 98
    {"ACOS", 1},                                // 99
    {"CHOOSE", VARIABLE_ARGUMENTS},             // 100
    {"HLOOKUP", 3},                             // 101
    {"VLOOKUP", 3},                             // 102
    {"LINKS", VARIABLE_ARGUMENTS},              // 103
    {"INPUT", VARIABLE_ARGUMENTS},              // 104
    {"ISREF", 1},                               // 105
    {"GET.FORMULA", 1},                         // 106
    {"GET.NAME", VARIABLE_ARGUMENTS},           // 107
    {"SET.VALUE", 2},                           // 108
    {"LOG", VARIABLE_ARGUMENTS},                // 109
    {"EXEC", VARIABLE_ARGUMENTS},               // 110
    {"CHAR", 1},                                // 111
    {"LOWER", 1},                               // 112
    {"UPPER", 1},                               // 113
    {"PROPER", 1},                              // 114
    {"LEFT", VARIABLE_ARGUMENTS},               // 115
    {"RIGHT", VARIABLE_ARGUMENTS},              // 116
    {"EXACT", 2},                               // 117
    {"TRIM", 1},                                // 118
    {"REPLACE", 4},                             // 119
    {"SUBSTITUTE", VARIABLE_ARGUMENTS},         // 120
    {"CODE", 1},                                // 121
    {"NAMES", VARIABLE_ARGUMENTS},              // 122
    {"DIRECTORY", VARIABLE_ARGUMENTS},          // 123
    {"FIND", VARIABLE_ARGUMENTS},               // 124
    {"CELL", VARIABLE_ARGUMENTS},               // 125
    {"ISERR", 1},                               // 126
    {"ISTEXT", 1},                              // 127
    {"ISNUMBER", 1},                            // 128
    {"ISBLANK", 1},                             // 129
    {"T", 1},                                   // 130
    {"N", 1},                                   // 131
    {"FOPEN", VARIABLE_ARGUMENTS},              // 132
    {"FCLOSE", 1},                              // 133
    {"FSIZE", 1},                               // 134
    {"FREADLN", 1},                             // 135
    {"FREAD", 2},                               // 136
    {"FWRITELN", 2},                            // 137
    {"FWRITE", 2},                              // 138
    {"FPOS", VARIABLE_ARGUMENTS},               // 139
    {"DATEVALUE", 1},                           // 140
    {"TIMEVALUE", 1},                           // 141
    {"SLN", 3},                                 // 142
    {"SYD", 4},                                 // 143
    {"DDB", 4},                                 // 144
    {"GET.DEF", VARIABLE_ARGUMENTS},            // 145
    {"REFTEXT", VARIABLE_ARGUMENTS},            // 146
    {"TEXTREF", VARIABLE_ARGUMENTS},            // 147
    {"INDIRECT", VARIABLE_ARGUMENTS},           // 148
    {"REGISTER", VARIABLE_ARGUMENTS},           // 149
    {"CALL", VARIABLE_ARGUMENTS},               // 150
    {"ADD.BAR", VARIABLE_ARGUMENTS},            // 151
    {"ADD.MENU", VARIABLE_ARGUMENTS},           // 152
    {"ADD.COMMAND", VARIABLE_ARGUMENTS},        // 153
    {"ENABLE.COMMAND", VARIABLE_ARGUMENTS},     // 154
    {"CHECK.COMMAND", VARIABLE_ARGUMENTS},      // 155
    {"RENAME.COMMAND", VARIABLE_ARGUMENTS},     // 156
    {"SHOW.BAR", VARIABLE_ARGUMENTS},           // 157
    {"DELETE.MENU", VARIABLE_ARGUMENTS},        // 158
    {"DELETE.COMMAND", VARIABLE_ARGUMENTS},     // 159
    {"GET.CHART.ITEM", VARIABLE_ARGUMENTS},     // 160
    {"DIALOG.BOX", 1},                          // 161
    {"CLEAN", 1},                               // 162
    {"MDETERM", 1},                             // 163
    {"MINVERSE", 1},                            // 164
    {"MMULT", 2},                               // 165
    {"FILES", VARIABLE_ARGUMENTS},              // 166
    {"IPMT", VARIABLE_ARGUMENTS},               // 167
    {"PPMT", VARIABLE_ARGUMENTS},               // 168
    {"COUNTA", VARIABLE_ARGUMENTS},             // 169
    {"CANCEL.KEY", VARIABLE_ARGUMENTS},         // 170
    {"FOR", VARIABLE_ARGUMENTS},                // 171
    {"WHILE", 1},                               // 172
    {"BREAK", VARIABLE_ARGUMENTS},              // 173
    {"NEXT", VARIABLE_ARGUMENTS},               // 174
    {"INITIATE", 2},                            // 175
    {"REQUEST", 2},                             // 176
    {"POKE", 3},                                // 177
    {"EXECUTE", 2},                             // 178
    {"TERMINATE", 1},                           // 179
    {"RESTART", VARIABLE_ARGUMENTS},            // 180
    {"HELP", VARIABLE_ARGUMENTS},               // 181
    {"GET.BAR", VARIABLE_ARGUMENTS},            // 182
    {"PRODUCT", VARIABLE_ARGUMENTS},            // 183
    {"FACT", 1},                                // 184
    {"GET.CELL", VARIABLE_ARGUMENTS},           // 185
    {"GET.WORKSPACE", 1},                       // 186
    {"GET.WINDOW", VARIABLE_ARGUMENTS},         // 187
    {"GET.DOCUMENT", VARIABLE_ARGUMENTS},       // 188
    {"DPRODUCT", 3},                            // 189
    {"ISNONTEXT", 1},                           // 190
    {"GET.NOTE", VARIABLE_ARGUMENTS},           // 191
    {"NOTE", VARIABLE_ARGUMENTS},               // 192
    {"STDEVP", VARIABLE_ARGUMENTS},             // 193
    {"VARP", VARIABLE_ARGUMENTS},               // 194
    {"DSTDEVP", 3},                             // 195
    {"DVARP", 3},                               // 196
    {"TRUNC", 1},                               // 197
    {"ISLOGICAL", 1},                           // 198
    {"DCOUNTA", 3},                             // 199
    {"DELETE.BAR", VARIABLE_ARGUMENTS},         // 200
    {"UNREGISTER", 1},                          // 201
    {"???", VARIABLE_ARGUMENTS},                // 202
    {"???", VARIABLE_ARGUMENTS},                // 203
    {"USDOLLAR", VARIABLE_ARGUMENTS},           // 204
    {"FINDB", VARIABLE_ARGUMENTS},              // 205
    {"SEARCHB", VARIABLE_ARGUMENTS},            // 206
    {"REPLACEB", 4},                            // 207
    {"LEFTB", VARIABLE_ARGUMENTS},              // 208
    {"RIGHTB", VARIABLE_ARGUMENTS},             // 209
    {"MIDB", 3},                                // 210
    {"LENB", 1},                                // 211
    {"ROUNDUP", 2},                             // 212
    {"ROUNDDOWN", 2},                           // 213
    {"ASC", 1},                                 // 214
    {"DBCS", 1},                                // 215
    {"RANK", VARIABLE_ARGUMENTS},               // 216
    {"???", VARIABLE_ARGUMENTS},                // 217
    {"???", VARIABLE_ARGUMENTS},                // 218
    {"ADDRESS", VARIABLE_ARGUMENTS},            // 219
    {"DAYS360", VARIABLE_ARGUMENTS},            // 220
    {"TODAY", 0},                               // 221
    {"VDB", VARIABLE_ARGUMENTS},                // 222
    {"ELSE", VARIABLE_ARGUMENTS},               // 223
    {"ELSE.IF", VARIABLE_ARGUMENTS},            // 224
    {"END.IF", 0},                              // 225
    {"FOR.CELL", VARIABLE_ARGUMENTS},           // 226
    {"MEDIAN", VARIABLE_ARGUMENTS},             // 227
    {"SUMPRODUCT", VARIABLE_ARGUMENTS},         // 228
    {"SINH", 1},                                // 229
    {"COSH", 1},                                // 230
    {"TANH", 1},                                // 231
    {"ASINH", 1},                               // 232
    {"ACOSH", 1},                               // 233
    {"ATANH", 1},                               // 234
    {"DGET", 3},                                // 235
    {"CREATE.OBJECT", VARIABLE_ARGUMENTS},      // 236
    {"VOLATILE", VARIABLE_ARGUMENTS},           // 237
    {"LAST.ERROR", VARIABLE_ARGUMENTS},         // 238
    {"CUSTOM.UNDO", VARIABLE_ARGUMENTS},        // 239
    {"CUSTOM.REPEAT", VARIABLE_ARGUMENTS},      // 240
    {"FORMULA.CONVERT", VARIABLE_ARGUMENTS},    // 241
    {"GET.LINK.INFO", VARIABLE_ARGUMENTS},      // 242
    {"TEXT.BOX", VARIABLE_ARGUMENTS},           // 243
    {"INFO", 1},                                // 244
    {"GROUP", VARIABLE_ARGUMENTS},              // 245
    {"GET.OBJECT", VARIABLE_ARGUMENTS},         // 246
    {"DB", 4},                                  // 247
    {"PAUSE", VARIABLE_ARGUMENTS},              // 248
    {"???", VARIABLE_ARGUMENTS},                // 249
    {"???", VARIABLE_ARGUMENTS},                // 250
    {"RESUME", VARIABLE_ARGUMENTS},             // 251
    {"FREQUENCY", 2},                           // 252
    {"ADD.TOOLBAR", VARIABLE_ARGUMENTS},        // 253
    {"DELETE.TOOLBAR", VARIABLE_ARGUMENTS},     // 254
    {"???", VARIABLE_ARGUMENTS},                // 255
    {"RESET.TOOLBAR", VARIABLE_ARGUMENTS},      // 256
    {"EVALUATE", 1},                            // 257
    {"GET.TOOLBAR", VARIABLE_ARGUMENTS},        // 258
    {"GET.TOOL", VARIABLE_ARGUMENTS},           // 259
    {"SPELLING.CHECK", VARIABLE_ARGUMENTS},     // 260
    {"ERROR.TYPE", 1},                          // 261
    {"APP.TITLE", VARIABLE_ARGUMENTS},          // 262
    {"WINDOW.TITLE", VARIABLE_ARGUMENTS},       // 263
    {"SAVE.TOOLBAR", VARIABLE_ARGUMENTS},       // 264
    {"ENABLE.TOOL", VARIABLE_ARGUMENTS},        // 265
    {"PRESS.TOOL", VARIABLE_ARGUMENTS},         // 266
    {"REGISTER.ID", VARIABLE_ARGUMENTS},        // 267
    {"GET.WORKBOOK", VARIABLE_ARGUMENTS},       // 268
    {"AVEDEV", VARIABLE_ARGUMENTS},             // 269
    {"BETADIST", VARIABLE_ARGUMENTS},           // 270
    {"GAMMALN", 1},                             // 271
    {"BETAINV", VARIABLE_ARGUMENTS},            // 272
    {"BINOMDIST", 4},                           // 273
    {"CHIDIST", 2},                             // 274
    {"CHIINV", 2},                              // 275
    {"COMBIN", 2},                              // 276
    {"CONFIDENCE", 3},                          // 277
    {"CRITBINOM", 3},                           // 278
    {"EVEN", 1},                                // 279
    {"EXPONDIST", 3},                           // 280
    {"FDIST", 3},                               // 281
    {"FINV", 3},                                // 282
    {"FISHER", 1},                              // 283
    {"FISHERINV", 1},                           // 284
    {"FLOOR", 2},                               // 285
    {"GAMMADIST", 4},                           // 286
    {"GAMMAINV", 3},                            // 287
    {"CEILING", 2},                             // 288
    {"HYPGEOMDIST", 4},                         // 289
    {"LOGNORMDIST", 3},                         // 290
    {"LOGINV", 3},                              // 291
    {"NEGBINOMDIST", 3},                        // 292
    {"NORMDIST", 4},                            // 293
    {"NORMSDIST", 1},                           // 294
    {"NORMINV", 3},                             // 295
    {"NORMSINV", 1},                            // 296
    {"STANDARDIZE", 3},                         // 297
    {"ODD", 1},                                 // 298
    {"PERMUT", 2},                              // 299
    {"POISSON", 3},                             // 300
    {"TDIST", 3},                               // 301
    {"WEIBULL", 4},                             // 302
    {"SUMXMY2", 2},                             // 303
    {"SUMX2MY2", 2},                            // 304
    {"SUMX2PY2", 2},                            // 305
    {"CHITEST", 2},                             // 306
    {"CORREL", 2},                              // 307
    {"COVAR", 2},                               // 308
    {"FORECAST", 3},                            // 309
    {"FTEST", 2},                               // 310
    {"INTERCEPT", 2},                           // 311
    {"PEARSON", 2},                             // 312
    {"RSQ", 2},                                 // 313
    {"STEYX", 2},                               // 314
    {"SLOPE", 2},                               // 315
    {"TTEST", 4},                               // 316
    {"PROB", VARIABLE_ARGUMENTS},               // 317
    {"DEVSQ", VARIABLE_ARGUMENTS},              // 318
    {"GEOMEAN", VARIABLE_ARGUMENTS},            // 319
    {"HARMEAN", VARIABLE_ARGUMENTS},            // 320
    {"SUMSQ", VARIABLE_ARGUMENTS},              // 321
    {"KURT", VARIABLE_ARGUMENTS},               // 322
    {"SKEW", VARIABLE_ARGUMENTS},               // 323
    {"ZTEST", VARIABLE_ARGUMENTS},              // 324
    {"LARGE", 2},                               // 325
    {"SMALL", 2},                               // 326
    {"QUARTILE", 2},                            // 327
    {"PERCENTILE", 2},                          // 328
    {"PERCENTRANK", VARIABLE_ARGUMENTS},        // 329
    {"MODE", VARIABLE_ARGUMENTS},               // 330
    {"TRIMMEAN", 2},                            // 331
    {"TINV", 2},                                // 332
    {"???", VARIABLE_ARGUMENTS},                // 333
    {"MOVIE.COMMAND", VARIABLE_ARGUMENTS},      // 334
    {"GET.MOVIE", VARIABLE_ARGUMENTS},          // 335
    {"CONCATENATE", VARIABLE_ARGUMENTS},        // 336
    {"POWER", 2},                               // 337
    {"PIVOT.ADD.DATA", VARIABLE_ARGUMENTS},     // 338
    {"GET.PIVOT.TABLE", VARIABLE_ARGUMENTS},    // 339
    {"GET.PIVOT.FIELD", VARIABLE_ARGUMENTS},    // 340
    {"GET.PIVOT.ITEM", VARIABLE_ARGUMENTS},     // 341
    {"RADIANS", 1},                             // 342
    {"DEGREES", 1},                             // 343
    {"SUBTOTAL", VARIABLE_ARGUMENTS},           // 344
    {"SUMIF", VARIABLE_ARGUMENTS},              // 345
    {"COUNTIF", 2},                             // 346
    {"COUNTBLANK", 1},                          // 347
    {"SCENARIO.GET", VARIABLE_ARGUMENTS},       // 348
    {"OPTIONS.LISTS.GET", VARIABLE_ARGUMENTS},  // 349
    {"ISPMT", 4},                               // 350
    {"DATEDIF", 3},                             // 351
    {"DATESTRING", 1},                          // 352
    {"NUMBERSTRING", 2},                        // 353
    {"ROMAN", VARIABLE_ARGUMENTS},              // 354
    {"OPEN.DIALOG", VARIABLE_ARGUMENTS},        // 355
    {"SAVE.DIALOG", VARIABLE_ARGUMENTS},        // 356
    {"VIEW.GET", VARIABLE_ARGUMENTS},           // 357
    {"GETPIVOTDATA", 2},                        // 358
    {"HYPERLINK", VARIABLE_ARGUMENTS},          // 359
    {"PHONETIC", 1},                            // 360
    {"AVERAGEA", VARIABLE_ARGUMENTS},           // 361
    {"MAXA", VARIABLE_ARGUMENTS},               // 362
    {"MINA", VARIABLE_ARGUMENTS},               // 363
    {"STDEVPA", VARIABLE_ARGUMENTS},            // 364
    {"VARPA", VARIABLE_ARGUMENTS},              // 365
    {"STDEVA", VARIABLE_ARGUMENTS},             // 366
    {"VARA", VARIABLE_ARGUMENTS},               // 367
    {"BAHTTEXT", 1},                            // 368
    {"THAIDAYOFWEEK", 1},                       // 369
    {"THAIDIGIT", 1},                           // 370
    {"THAIMONTHOFYEAR", 1},                     // 371
    {"THAINUMSOUND", 1},                        // 372
    {"THAINUMSTRING", 1},                       // 373
    {"THAISTRINGLENGTH", 1},                    // 374
    {"ISTHAIDIGIT", 1},                         // 375
    {"ROUNDBAHTDOWN", 1},                       // 376
    {"ROUNDBAHTUP", 1},                         // 377
    {"THAIYEAR", 1},                            // 378
    {"RTD", VARIABLE_ARGUMENTS},                // 379
};

// Name to index, keeping the lowest index of a name, as a scan in index order would.
const std::unordered_map<std::string_view, int32_t>& GetFunctionIndexByName()
{
    // Built once, when the first search runs, and not changed afterwards. Since C++11 the
    // initialization of a local static runs a single time even when several threads arrive
    // together; the later ones wait for it, and after that lookups only read. Building on first
    // use also lets a search run during the start-up of another source file, because the map does
    // not depend on the order in which globals are constructed, and the table itself holds nothing
    // but constants.
    static const std::unordered_map<std::string_view, int32_t> indexByName = [] {
        // The keys are views of the names in the table, not copies. This works because the
        // literals outlive the map; a key taken from a temporary string would be left dangling
        // once the builder returns.
        std::unordered_map<std::string_view, int32_t> map;
        // Ascending order matters together with emplace, which leaves an existing key untouched:
        // if two rows shared a name, the lower number would be entered first and stay. Running
        // backwards, or assigning with operator[] in this order, would let a different row win.
        for (unsigned nIndex = 0; nIndex < NUM_BUILT_IN_FUNCTION; ++nIndex) {
            const std::string_view sName = FUNCTION_TABLE[nIndex].szName;
            if (sName != UNNAMED_FUNCTION)
                map.emplace(sName, static_cast<int32_t>(nIndex));
        }
        // Handing the map over by value does not disturb its keys, as they refer to the table's
        // literals and not to anything inside the builder.
        return map;
    }();
    // The reference stays valid after the call because the map is static. It is const, so callers
    // can search it but cannot add names.
    return indexByName;
}

}  // namespace

const char* GetFunctionName(unsigned nIndex)
{
    // The parameter is unsigned, so this single comparison also rejects a negative number passed
    // by a caller: -1 arrives as the largest unsigned value and fails the test instead of reading
    // before the table.
    if (nIndex < NUM_BUILT_IN_FUNCTION)
        return FUNCTION_TABLE[nIndex].szName;
    return nIndex == static_cast<unsigned>(Token::TYPE_PARENTHESIS) ? "" : UNNAMED_FUNCTION;
}

// Gives the function number of a name, or -1 when there is none. The match is exact: "SUM" gives
// 4, while "sum", "SUM " with a trailing blank and the empty string all give -1, so a caller that
// wants to accept other spellings has to normalize the text first. Test the result against -1 and
// not against 0, because 0 is the valid number of COUNT. The view is only read during the call and
// need not outlive it.
int32_t FindFunctionIndex(std::string_view sName)
{
    // The first call pays for building the whole map; later ones only pass the check that it
    // exists.
    const auto& indexByName = GetFunctionIndexByName();
    // The key type is string_view, so part of a longer formula text can be looked up as it is,
    // with no std::string made for it. The text needs no terminating zero either, as hashing and
    // comparison use the view's length.
    const auto found = indexByName.find(sName);
    // -1 cannot collide with a real entry, as the stored numbers start at 0. The end test must
    // come before the access to the value, because an end iterator must not be dereferenced.
    return found == indexByName.end() ? -1 : found->second;
}

// Gives the number of arguments a function must have, or -1 when it is not fixed: 27 (ROUND) gives
// 2, 19 (PI) gives 0 and 4 (SUM) gives -1. Here -1 does not mean "not found" as it does in
// FindFunctionIndex. An unnamed row and a number outside the table give -1 too, so this result
// alone does not tell a variable function from an unknown one; a caller that needs the difference
// has to check the number itself.
int32_t GetFunctionFixedArgumentCount(unsigned nIndex)
{
    // The range test guards the array access and, as nIndex is unsigned, covers negative numbers
    // as well. A failed search passed straight on, -1 turned into the largest unsigned value,
    // therefore ends up as VARIABLE_ARGUMENTS and not as a count of 0, which would read as a
    // function without arguments.
    return nIndex < NUM_BUILT_IN_FUNCTION ? FUNCTION_TABLE[nIndex].nFixedArgument : VARIABLE_ARGUMENTS;
}

}  // namespace Ledgerkite
