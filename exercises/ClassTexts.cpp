#include "ClassTexts.h"

namespace {

constexpr ClassTexts Turkish{
    .languageCode = "tr",
    .versionName = "Sürüm {1}",
    .studentLine = "Öğrenci: {1} · sürüm kodu {2}",
    .classSettings = "{1} öğrenci, her birine {2} alıştırma.",
    .keyStudent = "{1} (sürüm kodu {2})",
    .keyClassIntro = "Öğrenciler listedeki sırayla; alıştırmalar her öğrencinin kendi kâğıdındaki numaralarıyla.",
    .solutionOf = "{1} ({2}): ",

    .sheetQuestion = "Atama {1} · tohum {2} · {3}",
    .studentQuestion = "{1} ({2}) · {3}",
    .categoryRounds = "{1}-tur",
    .categoryAtLeast = "en-az-{1}-tur",
    .categoryBlocked = "{1}-yasak",
    .askAssignment = "Bir en iyi atamada her işin makinasının numarasını ve toplamı yazın.",
    .askSeveral = "Bu problemin birden çok en iyi ataması var: her kutu, işin en iyi atamalardan birindeki makinasını kabul eder.",
    .askNoMachine = "Makinası kalmayan iş için 0 yazın.",
    .jobBlank = "{1}: makina ",
    .totalBlank = "Toplam: ",
    .askRowStep = "Satır işleminden sonraki matrisi yazın: her satırın yasak olmayan en küçük değeri o satırın her "
                  "hücresinden çıkarılır. Yasak hücreler (M) değişmez.",
    .askColumnStep = "Satır ve sütun işlemlerinden sonraki matrisi yazın: satır işleminden sonra her sütunun yasak "
                     "olmayan en küçük değeri o sütunun her hücresinden çıkarılır. Yasak hücreler (M) değişmez.",
    .askBalanced = "Matris, kukla satır ya da sütunlarla (değerleri 0) kare yapılmış haliyle istenir.",
    .askConverted = "Problem Maximum'dur: önce her değer en büyük değerden çıkarılarak Minimum'a çevrilir.",

    .practiceLink = "Bu problemi adım adım çalışmak için sayfada açın (kodu telefonla okutun ya da bağlantıyı yazın):",
};

constexpr ClassTexts English{
    .languageCode = "en",
    .versionName = "Version {1}",
    .studentLine = "Student: {1} · version code {2}",
    .classSettings = "{1} students, {2} exercises each.",
    .keyStudent = "{1} (version code {2})",
    .keyClassIntro = "Students in the list's order; the exercises numbered as on each student's own sheet.",
    .solutionOf = "{1} ({2}): ",

    .sheetQuestion = "Assignment {1} · seed {2} · {3}",
    .studentQuestion = "{1} ({2}) · {3}",
    .categoryRounds = "{1}-rounds",
    .categoryAtLeast = "at-least-{1}-rounds",
    .categoryBlocked = "{1}-forbidden",
    .askAssignment = "Write the number of each job's machine in an optimal assignment, and its total.",
    .askSeveral = "This problem has several optimal assignments: each box takes the job's machine in any of them.",
    .askNoMachine = "Write 0 for a job left without a machine.",
    .jobBlank = "{1}: machine ",
    .totalBlank = "Total: ",
    .askRowStep = "Write the matrix after the row step: each row's smallest value that is not forbidden is taken "
                  "from every cell of the row. Forbidden cells (M) do not change.",
    .askColumnStep = "Write the matrix after the row and column steps: after the row step, each column's smallest "
                     "value that is not forbidden is taken from every cell of the column. Forbidden cells (M) do "
                     "not change.",
    .askBalanced = "The matrix is asked for as balanced: made square with dummy rows or columns (of value 0).",
    .askConverted = "The problem is a Maximum: first each value is taken from the largest one, which makes it a Minimum.",

    .practiceLink = "To work this problem step by step, open it on the page (scan the code with a phone, or type the link):",
};

} // namespace

const ClassTexts& ClassTextsFor(SheetLanguage language)
{
    return language == SheetLanguage::English ? English : Turkish;
}
