#include "ConsoleTexts.h"

#include "DisplayText.h"
#include "ProgramLanguage.h"

#include <cerrno>
#include <cstdlib>

namespace {

// Plain literals only, in the order of the fields (ConsoleTexts.h).
constexpr ConsoleTexts Turkish{
    .errnoNoEntry = "böyle bir dosya ya da klasör yok",
    .errnoAccess = "erişim izni yok",
    .errnoPermission = "bu işleme izin verilmiyor",
    .errnoIsFolder = "bu bir klasör, dosya değil",
    .errnoNotFolder = "yoldaki bir ad klasör değil",
    .errnoInputOutput = "giriş/çıkış hatası",
    .errnoNoSpace = "aygıtta yer kalmadı",
    .errnoQuota = "disk kotası doldu",
    .errnoFileTooLarge = "dosya çok büyük",
    .errnoBadDescriptor = "dosya tanıtıcısı kapalı ya da geçersiz",
    .errnoBrokenPipe = "okuyan taraf boruyu kapattı",
    .errnoNameTooLong = "dosya adı çok uzun",
    .errnoLoop = "sembolik bağlar çok fazla ya da döngüde",
    .errnoTooManyOpen = "açık dosya sayısı sınırda",
    .errnoTooManyOpenInSystem = "sistemde açık dosya sayısı sınırda",
    .errnoNoMemory = "bellek yetmedi",
    .errnoNotReady = "girdi şu an okunamıyor (engellemesiz kip)",
    .errnoOther = "sistem hatası {1}",

    .readStandardInputError = "standart girdi okunamadı: {1}",
    .readFileError = "{1} okunamadı: {2}",
    .writeError = "standart çıktıya yazılamadı: {1}",
    .cellTooLong = "{1}. satırın {2}. değeri çok uzun: bir değer, baştaki boşluklar ve sıfırlar dahil, en fazla "
                   "{3} bayt olabilir",
    .problemTooLong = "girdi bir problem için çok uzun: ders kitabı yöntemi en fazla {1} bayt okur",
    .textbookAccepts = "ders kitabı yöntemi bu problemi çözer (12 x 12'ye kadar her boyut, ondalık değerler, "
                       "yasak hücreler); çözümün çalışma kâğıdı: {1}",
    .terminalHint = "Matrisi yazın: her satır bir sıra, her değer ';' ile biter (ör. 10;14;15;13;).\n"
                    "Bitirmek için yeni bir satırın başında Ctrl+D'ye basın.\n",
    .usageHint = "'atama-cli --help' yardımı gösterir.\n",

    .helpUsage = "Kullanım: atama-cli [SEÇENEK]... [DOSYA]\n",
    .helpDescription = "Atama problemini (işler, makinalar; en küçük ya da en büyük toplam) Macar\n"
                       "yöntemiyle kâğıt üzerinde çözüldüğü gibi adım adım çözer ve her ara matrisi\n"
                       "gösterir. Matris DOSYA'dan, DOSYA yoksa ya da '-' ise standart girdiden\n"
                       "okunur: her satır bir sıra, her değer ';' ile biter (ör. 10;14;15;13;).\n"
                       "Seçeneksiz, --trace ve --json ile pencerenin 4 x 4 çalıştırması: değerler\n"
                       "32 bitlik tamsayılardır, onluk ya da onaltılık ($A, 0x0E); önce\n"
                       "çalıştırmanın iletileri geldikçe, sonra bölmeler yazılır. Çözüm kâğıdı,\n"
                       "alıştırmalar ve cevap denetimi ise ders kitabı yöntemiyle 12 x 12'ye dek her\n"
                       "boyutu, yasak hücreleri (M) ve ondalıkları (12,5) alır.\n",
    .helpOptionsHeading = "Seçenekler:\n",
    .minOption = "en küçük toplamı arar (varsayılan)",
    .maxOption = "en büyük toplamı arar",
    .traceOption = "her çıktı işlemini sekmeyle ayrılmış bir satır\n"
                   "olarak yazar (aşağıda)",
    .jsonOption = "çalıştırmayı JSON belgesi olarak yazar: kayıt,\n"
                  "olaylar, reddedilen girdide hata kutusu ve tanı",
    .worksheetOption = "çalıştırmayı adım adım açıklayan çözüm kâğıdını\n"
                       "yazar (panellerin yerine)",
    .methodValue = "YÖNTEM",
    .methodOption = "--worksheet, --exercises, --check ve --json için\n"
                    "yöntem: textbook (ders kitabı yöntemi: 12 x 12'ye\n"
                    "dek her boyut, yasak hücreler, ondalıklar;\n"
                    "varsayılan) ya da program (pencerenin 4 x 4\n"
                    "çalıştırması; --json için varsayılan)",
    .formatValue = "BİÇİM",
    .formatOption = "çözüm kâğıdının, alıştırmaların, anahtarın ve\n"
                    "denetimin biçimi: text (varsayılan), markdown,\n"
                    "latex ya da html; alıştırmalar için moodle da (soru\n"
                    "bankasına alınacak XML)",
    .langValue = "DİL",
    .langOption = "onların dili: tr ya da en (varsayılan: aracın dili)",
    .exercisesValue = "N",
    .exercisesOption = "N alıştırma üretir (1..1000; girdi okunmaz)",
    .seedValue = "TOHUM",
    .seedOption = "alıştırmaların tohumu (varsayılan 1): aynı tohum\n"
                  "aynı kâğıdı verir",
    .rangeValue = "EK..EB",
    .rangeOption = "alıştırmalardaki değerlerin aralığı (varsayılan\n"
                   "1..20)",
    .roundsValue = "TUR",
    .roundsOption = "yöntemin gerektirdiği düzeltme turu: tam sayı (0, 1,\n"
                    "2, ...) ya da en az (3+); varsayılan herhangi",
    .uniqueOption = "yalnız tek en iyi ataması olan problemler",
    .multipleOption = "yalnız birden çok en iyi ataması olan problemler",
    .exhaustiveOption = "yalnız kesin aramaya geçen problemler (yoksa\n"
                        "hiçbiri geçmez)",
    .sizeValue = "SATIRxSÜTUN",
    .sizeOption = "ders kitabı yönteminin alıştırmalarında makina (satır)\n"
                  "ve iş (sütun) sayısı, ikisi de 1..12, yalnız bu\n"
                  "biçimde: 5x3 (varsayılan 4x4)",
    .blockedValue = "K",
    .blockedOption = "ders kitabı yönteminin alıştırmalarında problem\n"
                     "başına K yasak hücre (M; varsayılan 0), bir atama\n"
                     "hep mümkün kalacak biçimde",
    .studentsValue = "DOSYA",
    .studentsOption = "--exercises ile her öğrenciye kendi sayılarıyla bir\n"
                      "kâğıt: DOSYA'da satır başına bir ad (UTF-8; - ise\n"
                      "standart girdi); en çok 200 öğrenci",
    .versionsValue = "S",
    .versionsOption = "--exercises ile S adsız sürüm (Sürüm 1..S), her\n"
                      "biri kendi sayılarıyla",
    .moodleStepValue = "SORU",
    .moodleStepOption = "soru bankasının (--format=moodle) soruları ne\n"
                        "ister: assignment (her işin makinası ve toplam;\n"
                        "varsayılan), row ya da column (satır ya da sütun\n"
                        "işleminden sonraki matrisin her hücresi)",
    .practiceUrlValue = "ADRES",
    .practiceUrlOption = "alıştırma kâğıdında her probleme, ADRES'teki\n"
                         "sayfanın alıştırma görünümünde onu açan bir\n"
                         "bağlantı ve QR kodu",
    .keyOption = "alıştırma kâğıdı yerine cevap anahtarını yazar\n"
                 "(--worksheet ile her çözümü de)",
    .checkValue = "CEVAP",
    .checkOption = "bir cevabı denetler: İŞ-MAKİNA çiftleri (aşağıda)",
    .helpOption = "bu yardımı gösterir ve çıkar",
    .versionOption = "sürümü gösterir ve çıkar",
    .helpDetails = "İz satırları: --trace ile sekmeyle ayrılmış alanlar; her satırın son alanı\n"
                   "satırın sonuna kadar sürer ve girdideki veriyi olduğu gibi taşır, denetim\n"
                   "karakterleri dahil.\n"
                   "  message<TAB>ileti        kullanıcıya gösterilen bir ileti\n"
                   "  clear<TAB>MemoN          boşaltılan bölme (Memo2..Memo6)\n"
                   "  add<TAB>MemoN<TAB>satır  bölmeye eklenen satır\n"
                   "  error<TAB>ileti          son satır, bir değer tamsayı değilse\n"
                   "\n"
                   "JSON: --json ile çalıştırma tek bir JSON belgesi olarak yazılır (\"schema\": 1):\n"
                   "girdi satırları, her adımın matrisi, her arama, atama, pencerenin gösterdiği\n"
                   "olaylar sırasıyla (\"events\") ve reddedilen girdide hata kutusunun metni\n"
                   "(\"errorBox\") ile girdinin tanısı (\"diagnosis\"); çıkış durumu bir\n"
                   "çalıştırmanınki gibidir, ret yalnızca belgede söylenir.\n"
                   "\n"
                   "Okunabilir çıktı: denetim karakterleri görünür biçimde yazılır (\\e, \\t, \\x01,\n"
                   "\\u0085; ters bölü \\\\ olur); iletideki çok uzun bir değerin yalnızca baştan ve\n"
                   "sondan 40'ar karakteri gösterilir.\n"
                   "\n"
                   "Sınırlar: bir çalıştırma ilk beş satırdan ötesini, bir satırda da beşinci ';'\n"
                   "işaretinden ötesini okumaz (beşinci satır ya da beşinci değer zaten\n"
                   "reddedilir); bu yüzden sonu gelmeyen bir girdi de belleği doldurmaz. Bir\n"
                   "değer, baştaki boşluklar ve sıfırlar dahil, en fazla 65536 bayt olabilir; daha\n"
                   "uzunu, biçime uysa bile, çalıştırmadan önce reddedilir.\n"
                   "\n"
                   "Çıkış durumu:\n"
                   "  0  atama bulundu\n"
                   "  1  girdi reddedildi: tamsayı olmayan bir değer, 4'ten fazla satır ya da\n"
                   "     satırda 4'ten fazla değer, çok uzun bir değer\n"
                   "  2  kullanım hatası, okunamayan dosya ya da yazılamayan çıktı\n",
    .worksheetHelpDetails = "Çözüm kâğıdı, alıştırmalar ve cevap denetimi (ders kitabı yöntemiyle;\n"
                            "pencerenin 4 x 4 çalıştırmasıyla --method=program):\n"
                            "  atama-cli --worksheet [--max] [--format=html] [--lang=en] [DOSYA]\n"
                            "  atama-cli --exercises=10 --size=5x3 --blocked=1 --rounds=1 [--key [--worksheet]]\n"
                            "  atama-cli --exercises=6 --students=sinif.txt [--key] [--practice-url=ADRES]\n"
                            "  atama-cli --exercises=50 --rounds=1 --format=moodle > soru-bankasi.xml\n"
                            "  atama-cli --check='1-2 2-1 3-4 4-3 = 55' --max [DOSYA]\n"
                            "Atamalar ve cevaplar, programın sonuç satırları gibi İŞ-MAKİNA çiftleridir:\n"
                            "iş matrisin sütunu, makina satırıdır (\"1 numaralı iş  2 numaralı makina\"\n"
                            "1-2 olarak yazılır), boşluk ya da virgülle ayrılır, isteğe bağlı olarak\n"
                            "sonunda '= TOPLAM'. Numaralar kukla iş ve makinalar dahildir; kukla çiftler\n"
                            "yazılmayabilir; toplamda ondalık nokta ya da iki rakam arasında virgül\n"
                            "(= 21,5). Aynı seçenekler ve aynı tohum her yerde aynı alıştırmaları verir.\n"
                            "--check'in çıkış durumu: 0 doğru, 3 yanlış, 4 okunamayan cevap (1 ve 2\n"
                            "yukarıdaki gibi).\n",

    .unknownOption = "bilinmeyen seçenek: {1}",
    .needsValue = "'{1}' seçeneği bir değer ister",
    .takesNoValue = "'{1}' seçeneği değer almaz",
    .oneFile = "en fazla bir dosya verilebilir",
    .givenTwice = "'{1}' seçeneği bir kez verilebilir",
    .notTogether = "{1} ve {2} birlikte kullanılamaz",

    .formatUnknown = "bilinmeyen biçim (text, markdown, latex, html ya da moodle olmalı): {1}",
    .versionsOutOfRange = "sürüm sayısı 1 ile 200 arasında olmalı: {1}",
    .practiceUrlInvalid = "sayfanın adresi http:// ya da https:// ile başlamalı, en çok 300 karakter olmalı ve "
                          "boşluk ya da adreste kaçışsız durmayan bir karakter içermemeli: {1}",
    .moodleStepUnknown = "bilinmeyen soru (assignment, row ya da column olmalı): {1}",
    .methodUnknown = "bilinmeyen yöntem (textbook ya da program olmalı): {1}",
    .langUnknown = "bilinmeyen dil (tr ya da en olmalı): {1}",
    .exercisesOutOfRange = "alıştırma sayısı 1 ile 1000 arasında olmalı: {1}",
    .seedInvalid = "tohum 0 ile 18446744073709551615 arasında bir tamsayı olmalı: {1}",
    .rangeInvalid = "aralık EN_KÜÇÜK..EN_BÜYÜK biçiminde olmalı (ör. 1..20; EN_KÜÇÜK < EN_BÜYÜK, ikisi de "
                    "-1000000 ile 1000000 arasında): {1}",
    .roundsInvalid = "düzeltme turu 0 ile 20 arasında bir sayı (tam o kadar) ya da N+ (en az N) olmalı, ör. 2 ya "
                     "da 3+: {1}",
    .sizeInvalid = "boyut SATIRxSÜTUN biçiminde olmalı (ör. 5x3; ikisi de 1 ile 12 arasında): {1}",
    .blockedInvalid = "yasak hücre sayısı 0 ile 144 arasında bir tamsayı olmalı: {1}",

    .jsonWithOthers = "--json, --trace, --worksheet, --exercises ve --check ile birlikte kullanılamaz",
    .traceWithSheets = "--trace, --worksheet, --exercises ve --check ile birlikte kullanılamaz",
    .exercisesReadNoInput = "--exercises girdi okumaz: --check ya da bir dosyayla birlikte kullanılamaz",
    .exerciseKindNeedsExercises = "--key, --seed, --range, --rounds, --unique, --multiple ve --exhaustive yalnız "
                                  "--exercises ile kullanılır",
    .classNeedsExercises = "--students, --versions ve --format=moodle yalnız --exercises ile kullanılır",
    .practiceUrlUnavailable = "--practice-url burada kullanılamaz: bu derleme QR kodu yapamaz; komut satırı "
                              "aracını kullanın",
    .practiceUrlNeedsSheet = "--practice-url yalnız --exercises ile, alıştırma kâğıdı için kullanılır (--key ve "
                             "--format=moodle olmadan)",
    .moodleStepNeedsMoodle = "--moodle-step yalnız --format=moodle ile kullanılır",
    .sizeNeedsExercises = "--size ve --blocked yalnız --exercises ile kullanılır",
    .checkWithWorksheet = "--check ve --worksheet birlikte kullanılamaz",
    .worksheetNeedsKey = "--exercises ile --worksheet yalnız --key ile birlikte kullanılır (cevap anahtarında "
                         "çözümler)",
    .methodNeedsSheet = "--method yalnız --worksheet, --exercises, --check ya da --json ile kullanılır",
    .exhaustiveNeedsProgram = "--exhaustive yalnız programın yöntemiyle (--method=program) kullanılır: ders "
                              "kitabı yöntemi kesin aramaya geçmez",
    .programIsFourByFour = "programın yöntemi yalnız 4 x 4 çalışır: --size ve --blocked için --method=textbook "
                           "verin",
    .classNeedsTextbook = "--students, --versions, --format=moodle ve --practice-url yalnız ders kitabı "
                          "yöntemiyle kullanılır",
    .moodleWithKey = "--format=moodle ile --key kullanılamaz: her sorunun cevabı ve çözümü kendi içindedir",
    .tooManyBlocked = "{1} x {2} bir problemde en çok {3} yasak hücre olabilir; hepsinden kaçınan bir atama "
                      "kalmalı",
    .formatNeedsSheet = "--format ve --lang yalnız --worksheet, --exercises ya da --check ile kullanılır",
    .classTooLarge = "bir sınıfın alıştırmaları toplam en çok {1} olabilir (öğrenci x alıştırma: {2} x {3} = {4})",

    .tooFewExercises = "bu türden yeterince alıştırma bulunamadı; aralığı genişletin ya da koşulları gevşetin",
    .tooFewExercisesFound = "bu türden yeterince alıştırma bulunamadı (istenen {2} alıştırmadan yalnız {1} "
                            "tanesi); daha az isteyin, aralığı genişletin ya da koşulları gevşetin",
    .studentsFromStandardInput = "standart girdi",
    .studentsTooLong = "{1} çok uzun: bir öğrenci listesi en çok {2} bayt olabilir",
    .studentsEmpty = "{1} içinde hiç öğrenci adı yok",
    .studentsTooMany = "{1}: bir sınıfta en çok {2} öğrenci olabilir ({3}. satırda bir fazlası var)",
    .studentNameTooLong = "{1}, {2}. satır: bir ad en çok {3} karakter olabilir",
    .studentNameNotText = "{1}, {2}. satır: adda bir denetim karakteri (yön denetimi ya da bayt sırası işareti "
                          "de) ya da UTF-8 olmayan bir bayt var",
};

constexpr ConsoleTexts English{
    .errnoNoEntry = "no such file or folder",
    .errnoAccess = "permission denied",
    .errnoPermission = "operation not permitted",
    .errnoIsFolder = "this is a folder, not a file",
    .errnoNotFolder = "a name in the path is not a folder",
    .errnoInputOutput = "input/output error",
    .errnoNoSpace = "no space left on the device",
    .errnoQuota = "disk quota exceeded",
    .errnoFileTooLarge = "file too large",
    .errnoBadDescriptor = "the file descriptor is closed or not valid",
    .errnoBrokenPipe = "the reading end of the pipe is closed",
    .errnoNameTooLong = "file name too long",
    .errnoLoop = "too many symbolic links, or a loop",
    .errnoTooManyOpen = "too many open files",
    .errnoTooManyOpenInSystem = "too many open files in the system",
    .errnoNoMemory = "out of memory",
    .errnoNotReady = "input not ready (non-blocking mode)",
    .errnoOther = "system error {1}",

    .readStandardInputError = "cannot read standard input: {1}",
    .readFileError = "cannot read {1}: {2}",
    .writeError = "cannot write to standard output: {1}",
    .cellTooLong = "value {2} of line {1} is too long: a value may hold at most {3} bytes, leading blanks and "
                   "zeros included",
    .problemTooLong = "the input is too long for a problem: the textbook method reads at most {1} bytes",
    .textbookAccepts = "the textbook method solves this problem (any size up to 12 x 12, decimals, forbidden "
                       "cells); its worked solution: {1}",
    .terminalHint = "Type the matrix: one row per line, each value closed by ';' (e.g. 10;14;15;13;).\n"
                    "To finish, press Ctrl+D at the start of a new line.\n",
    .usageHint = "'atama-cli --help' shows the help.\n",

    .helpUsage = "Usage: atama-cli [OPTION]... [FILE]\n",
    .helpDescription = "Solves the assignment problem (jobs, machines; smallest or largest total) by\n"
                       "the Hungarian method, step by step as it is worked on paper, and shows every\n"
                       "intermediate matrix. The matrix is read from FILE, or from standard input\n"
                       "when FILE is absent or '-': one row per line, each value closed by ';'\n"
                       "(e.g. 10;14;15;13;). Without options, with --trace and with --json, the\n"
                       "window's 4 x 4 run: values are 32-bit integers, decimal or hexadecimal ($A,\n"
                       "0x0E); the run's messages are printed as they come, then the panes. The\n"
                       "worked solution, the exercises and the answer check work by the textbook\n"
                       "method and take any size up to 12 x 12, forbidden cells (M) and decimals\n"
                       "(12,5).\n",
    .helpOptionsHeading = "Options:\n",
    .minOption = "look for the smallest total (the default)",
    .maxOption = "look for the largest total",
    .traceOption = "write each output operation as one tab-separated\n"
                   "line (below)",
    .jsonOption = "write the run as a JSON document: its record, its\n"
                  "events, for refused input the error box and diagnosis",
    .worksheetOption = "write the worked solution of the run, every step\n"
                       "explained (instead of the panes)",
    .methodValue = "METHOD",
    .methodOption = "the method of --worksheet, --exercises, --check and\n"
                    "--json: textbook (the method as textbooks teach it:\n"
                    "any size up to 12 x 12, forbidden cells, decimals;\n"
                    "the default) or program (the window's 4 x 4 run;\n"
                    "the default of --json)",
    .formatValue = "FORMAT",
    .formatOption = "format of the worked solution, exercises, key and\n"
                    "check: text (the default), markdown, latex or html;\n"
                    "for exercises also moodle (XML for a question bank)",
    .langValue = "LANG",
    .langOption = "their language: tr or en (default: the tool's)",
    .exercisesValue = "N",
    .exercisesOption = "make N exercises (1..1000; reads no input)",
    .seedValue = "SEED",
    .seedOption = "the exercises' seed (default 1): the same seed\n"
                  "gives the same sheet",
    .rangeValue = "LO..HI",
    .rangeOption = "range of the exercises' values (default 1..20)",
    .roundsValue = "ROUNDS",
    .roundsOption = "adjustment rounds the method needs: exactly (0, 1,\n"
                    "2, ...) or at least (3+); default any",
    .uniqueOption = "only problems with a unique optimal assignment",
    .multipleOption = "only problems with several optimal assignments",
    .exhaustiveOption = "only problems whose run switches to the exhaustive\n"
                        "search (otherwise none does)",
    .sizeValue = "ROWSxCOLS",
    .sizeOption = "machines (rows) and jobs (columns) of the textbook\n"
                  "method's exercises, each 1..12, written only this\n"
                  "way: 5x3 (default 4x4)",
    .blockedValue = "K",
    .blockedOption = "K forbidden cells (M) in each of the textbook\n"
                     "method's exercises (default 0), placed so that an\n"
                     "assignment always remains",
    .studentsValue = "FILE",
    .studentsOption = "with --exercises, a sheet with numbers of their own\n"
                      "for every student: one name a line in FILE (UTF-8;\n"
                      "- for standard input); at most 200 students",
    .versionsValue = "V",
    .versionsOption = "with --exercises, V anonymous versions (Version\n"
                      "1..V), each with numbers of its own",
    .moodleStepValue = "ASK",
    .moodleStepOption = "what the question bank's (--format=moodle)\n"
                        "questions ask: assignment (each job's machine and\n"
                        "the total; the default), row or column (every cell\n"
                        "of the matrix after the row or the column step)",
    .practiceUrlValue = "URL",
    .practiceUrlOption = "on the exercise sheet, each problem with a link and\n"
                         "a QR code that open it in the practice view of the\n"
                         "page at URL",
    .keyOption = "write the answer key instead of the sheet (and\n"
                 "every worked solution with --worksheet)",
    .checkValue = "ANSWER",
    .checkOption = "check an answer: JOB-MACHINE pairs (below)",
    .helpOption = "show this help and exit",
    .versionOption = "show the version and exit",
    .helpDetails = "Trace lines: with --trace, fields are separated by tabs; the last field of\n"
                   "each line runs to the end of the line and carries the data of the input as it\n"
                   "is, control characters included.\n"
                   "  message<TAB>text         a message shown to the user\n"
                   "  clear<TAB>MemoN          a pane emptied (Memo2..Memo6)\n"
                   "  add<TAB>MemoN<TAB>line   a line appended to a pane\n"
                   "  error<TAB>message        the last line, when a value is not an integer\n"
                   "\n"
                   "JSON: with --json the run is written as one JSON document (\"schema\": 1): the\n"
                   "input lines, every step's matrix, every search, the assignment, the events\n"
                   "the window shows, in order (\"events\"), and for refused input the error box's\n"
                   "text (\"errorBox\") and the diagnosis of the input (\"diagnosis\"); the exit\n"
                   "status is that of a run, and a refusal is said in the document only.\n"
                   "\n"
                   "Readable output: control characters are shown visibly (\\e, \\t, \\x01, \\u0085; a\n"
                   "backslash becomes \\\\); of a very long value a message shows only the first and\n"
                   "the last 40 characters.\n"
                   "\n"
                   "Limits: a run reads nothing past the fifth line, nor past the fifth ';' of a\n"
                   "line (a fifth line or a fifth value is refused anyway), so input without end\n"
                   "does not fill the memory. A value may hold at most 65536 bytes, leading blanks\n"
                   "and zeros included; a longer one is refused before the run, even when it has\n"
                   "the right form.\n"
                   "\n"
                   "Exit status:\n"
                   "  0  the assignment was found\n"
                   "  1  the input was refused: a value that is not an integer, more than 4\n"
                   "     lines or more than 4 values in a line, a value that is too long\n"
                   "  2  a usage error, a file that cannot be read, output that cannot be\n"
                   "     written\n",
    .worksheetHelpDetails = "Worked solution, exercises and answer check (by the textbook method; by the\n"
                            "window's 4 x 4 run with --method=program):\n"
                            "  atama-cli --worksheet [--max] [--format=html] [--lang=en] [FILE]\n"
                            "  atama-cli --exercises=10 --size=5x3 --blocked=1 --rounds=1 [--key [--worksheet]]\n"
                            "  atama-cli --exercises=6 --students=class.txt [--key] [--practice-url=URL]\n"
                            "  atama-cli --exercises=50 --rounds=1 --format=moodle > question-bank.xml\n"
                            "  atama-cli --check='1-2 2-1 3-4 4-3 = 55' --max [FILE]\n"
                            "Assignments and answers are JOB-MACHINE pairs, as in the program's result\n"
                            "lines: the job is the matrix column, the machine its row (\"1 numaralı iş  2\n"
                            "numaralı makina\" is written 1-2), separated by blanks or commas, optionally\n"
                            "followed by '= TOTAL'. Numbers include the dummy jobs or machines, whose\n"
                            "pairs may be left out; a decimal total takes a point, or a comma between two\n"
                            "digits (= 21,5). The same options and the same seed give the same exercises\n"
                            "everywhere. Exit status of --check: 0 right, 3 wrong, 4 an answer that cannot\n"
                            "be read (1 and 2 as above).\n",

    .unknownOption = "unknown option: {1}",
    .needsValue = "option '{1}' needs a value",
    .takesNoValue = "option '{1}' takes no value",
    .oneFile = "at most one file may be given",
    .givenTwice = "option '{1}' may be given only once",
    .notTogether = "{1} and {2} cannot be used together",

    .formatUnknown = "unknown format (text, markdown, latex, html or moodle): {1}",
    .versionsOutOfRange = "the number of versions must be from 1 to 200: {1}",
    .practiceUrlInvalid = "the page's address must begin with http:// or https://, hold at most 300 characters, "
                          "and no blank or other character an address cannot hold unescaped: {1}",
    .moodleStepUnknown = "unknown question (assignment, row or column): {1}",
    .methodUnknown = "unknown method (textbook or program): {1}",
    .langUnknown = "unknown language (tr or en): {1}",
    .exercisesOutOfRange = "the number of exercises must be from 1 to 1000: {1}",
    .seedInvalid = "the seed must be a whole number from 0 to 18446744073709551615: {1}",
    .rangeInvalid = "the range must be LOW..HIGH (e.g. 1..20; LOW < HIGH, both from -1000000 to 1000000): {1}",
    .roundsInvalid = "the rounds must be a number from 0 to 20 (exactly) or N+ (at least N), e.g. 2 or 3+: {1}",
    .sizeInvalid = "the size must be ROWSxCOLUMNS (e.g. 5x3; both from 1 to 12): {1}",
    .blockedInvalid = "the number of forbidden cells must be a whole number from 0 to 144: {1}",

    .jsonWithOthers = "--json cannot be used with --trace, --worksheet, --exercises or --check",
    .traceWithSheets = "--trace cannot be used with --worksheet, --exercises or --check",
    .exercisesReadNoInput = "--exercises reads no input: it cannot be used with --check or a file",
    .exerciseKindNeedsExercises = "--key, --seed, --range, --rounds, --unique, --multiple and --exhaustive need "
                                  "--exercises",
    .classNeedsExercises = "--students, --versions and --format=moodle need --exercises",
    .practiceUrlUnavailable = "--practice-url is not available here: this build makes no QR codes; use the "
                              "command-line tool",
    .practiceUrlNeedsSheet = "--practice-url needs --exercises, for the exercise sheet (without --key or "
                             "--format=moodle)",
    .moodleStepNeedsMoodle = "--moodle-step needs --format=moodle",
    .sizeNeedsExercises = "--size and --blocked need --exercises",
    .checkWithWorksheet = "--check and --worksheet cannot be used together",
    .worksheetNeedsKey = "with --exercises, --worksheet needs --key (the key with worked solutions)",
    .methodNeedsSheet = "--method needs --worksheet, --exercises, --check or --json",
    .exhaustiveNeedsProgram = "--exhaustive belongs to the program's method (--method=program): the textbook "
                              "method never switches to an exhaustive search",
    .programIsFourByFour = "the program's method works 4 x 4 only: --size and --blocked need --method=textbook",
    .classNeedsTextbook = "--students, --versions, --format=moodle and --practice-url need the textbook method",
    .moodleWithKey = "--format=moodle cannot be used with --key: every question holds its own answer and solution",
    .tooManyBlocked = "at most {3} forbidden cells fit in a problem of {1} x {2}, so that an assignment remains "
                      "that avoids them all",
    .formatNeedsSheet = "--format and --lang need --worksheet, --exercises or --check",
    .classTooLarge = "a class may have at most {1} exercises in all (students x exercises: {2} x {3} = {4})",

    .tooFewExercises = "not enough exercises of this kind were found; widen the range or relax the conditions",
    .tooFewExercisesFound = "not enough exercises of this kind were found (only {1} of the {2} asked for); ask "
                            "for fewer, widen the range or relax the conditions",
    .studentsFromStandardInput = "standard input",
    .studentsTooLong = "{1} is too long: a list of students may hold at most {2} bytes",
    .studentsEmpty = "{1} holds no student's name",
    .studentsTooMany = "{1}: a class may have at most {2} students (line {3} holds one more)",
    .studentNameTooLong = "{1}, line {2}: a name may have at most {3} characters",
    .studentNameNotText = "{1}, line {2}: a name holds a control character (a direction control or a byte-order "
                          "mark included) or a byte that is not UTF-8",
};

// The errno values that reading a named file or standard input, or writing
// standard output, can meet in practice.
struct ErrnoName {
    int error;
    SheetText ConsoleTexts::*text;
};
constexpr ErrnoName ErrnoTexts[] = {
    {ENOENT, &ConsoleTexts::errnoNoEntry},
    {EACCES, &ConsoleTexts::errnoAccess},
    {EPERM, &ConsoleTexts::errnoPermission},
    {EISDIR, &ConsoleTexts::errnoIsFolder},
    {ENOTDIR, &ConsoleTexts::errnoNotFolder},
    {EIO, &ConsoleTexts::errnoInputOutput},
    {ENOSPC, &ConsoleTexts::errnoNoSpace},
    {EDQUOT, &ConsoleTexts::errnoQuota},
    {EFBIG, &ConsoleTexts::errnoFileTooLarge},
    {EBADF, &ConsoleTexts::errnoBadDescriptor},
    {EPIPE, &ConsoleTexts::errnoBrokenPipe},
    {ENAMETOOLONG, &ConsoleTexts::errnoNameTooLong},
    {ELOOP, &ConsoleTexts::errnoLoop},
    {EMFILE, &ConsoleTexts::errnoTooManyOpen},
    {ENFILE, &ConsoleTexts::errnoTooManyOpenInSystem},
    {ENOMEM, &ConsoleTexts::errnoNoMemory},
    {EAGAIN, &ConsoleTexts::errnoNotReady},
};

std::string Quoted(std::string_view name) { return "'" + EscapeControlCharacters(name) + "'"; }

} // namespace

const ConsoleTexts& ConsoleTextsFor(Language language)
{
    return language == Language::English ? English : Turkish;
}

Language LanguageFromEnvironment()
{
    return EnglishFromEnvironment([](const char* name) { return std::getenv(name); }) ? Language::English
                                                                                       : Language::Turkish;
}

std::string ErrnoText(int error, Language language)
{
    const ConsoleTexts& texts = ConsoleTextsFor(language);
    for (const auto& [value, text] : ErrnoTexts) {
        if (value == error) return std::string(texts.*text);
    }
    return Fill(texts.errnoOther, {std::to_string(error)});
}

std::string ReadErrorMessage(std::string_view name, int error, Language language)
{
    const ConsoleTexts& texts = ConsoleTextsFor(language);
    const std::string reason = ErrnoText(error, language);
    if (name.empty()) return Fill(texts.readStandardInputError, {reason});
    return Fill(texts.readFileError, {Quoted(name), reason});
}

std::string WriteErrorMessage(int error, Language language)
{
    return Fill(ConsoleTextsFor(language).writeError, {ErrnoText(error, language)});
}

std::string CellTooLongMessage(std::size_t line, std::size_t cell, std::size_t maxBytes, Language language)
{
    return Fill(ConsoleTextsFor(language).cellTooLong,
                {std::to_string(line + 1), std::to_string(cell + 1), std::to_string(maxBytes)});
}

std::string ProblemTooLongMessage(std::size_t maxBytes, Language language)
{
    return Fill(ConsoleTextsFor(language).problemTooLong, {std::to_string(maxBytes)});
}

std::string ShellWord(std::string_view text)
{
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-./+,:@%=";
    // A name that starts with "-" would be read as an option: "./" before it
    // keeps it a file, as a relative name it is one.
    const std::string prefix = text.starts_with('-') ? "./" : "";
    if (!text.empty() && text.find_first_not_of(Plain) == std::string_view::npos) return prefix + std::string(text);
    std::string word = prefix + "'";
    for (const char c : text) {
        if (c == '\'') {
            word += "'\\''"; // close, an escaped quote, open again
        } else {
            word += c;
        }
    }
    return word + "'";
}

std::string TextbookAcceptsMessage(std::string_view fileArgument, bool maximum, Language language)
{
    // A command line, the same in every language: what is to be typed.
    std::string command = std::string(ProgramName) + " --worksheet";
    if (maximum) command += " --max";
    if (!fileArgument.empty()) command += " " + std::string(fileArgument);
    return Fill(ConsoleTextsFor(language).textbookAccepts, {command});
}
