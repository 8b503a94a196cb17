"""The rules check-catalogues.py holds every catalogue to, each on texts that keep it and texts
that break it, in languages of each kind."""

import importlib.util
import pathlib
import sys
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(TOOLS))

spec = importlib.util.spec_from_file_location("check_catalogues", TOOLS / "check-catalogues.py")
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

LIST = "Remove|add something from|to the sticking point (a word; a concept; a character)."
FORBIDS = "Decide what this world forbids (and who pays)"
KNIFE = "Change who`s holding the knife.  (It needn`t be a knife.)"


class Rules(unittest.TestCase):
    def assertRule(self, cases, faults_of):
        for language, text, kept in cases:
            with self.subTest(language=language, text=text):
                faults = faults_of(language, text)
                if kept:
                    self.assertEqual(faults, [])
                else:
                    self.assertNotEqual(faults, [], "the check let it pass")

    def test_one_space_between_sentences(self):
        self.assertRule([
            ("de", "Schneide die Erklärung. Gib zurück, was fehlt.", True),
            ("de", "Schneide die Erklärung.  Gib zurück, was fehlt.", False),
            ("ru", "Хватит искать.  Придумай.", False),
            ("ja", "説明を削れ。  足りないものを戻せ。", False),
            ("fr", "Coupez l’exposition. Rendez ce qui manque.", True),
        ], check.check_typography)

    def test_no_english_title_case_where_the_language_has_capitals(self):
        self.assertRule([
            ("es", "Te enfrentas a una Oportunidad Insuperable.", False),
            ("es", "Te enfrentas a una oportunidad insuperable.", True),
            ("it", "Hai davanti un’Opportunità Insormontabile.", False),
            ("de", "Du stehst vor einer Unüberwindlichen Gelegenheit.", False),
            ("de", "Du stehst vor einer unüberwindlichen Gelegenheit.", True),
            ("ru", "Перед тобой Непреодолимая Возможность.", False),
            ("el", "Έχεις μπροστά σου μια ανυπέρβλητη ευκαιρία.", True),
            ("vi", "Trước mặt bạn là một Cơ Hội Không Thể Vượt Qua.", False),
            ("ja", "あなたはいま、「乗り越えられない好機」を前にしている。", True),
            ("ar", "أنت أمام فرصة كأداء.", True),
        ], check.title_case_faults)

    def test_lists_are_separated_as_the_language_separates_them(self):
        self.assertRule([
            ("es", "Quita|añade algo del|al punto (una palabra; una idea; un personaje).", False),
            ("es", "Quita|añade algo del|al punto (una palabra, una idea, un personaje).", True),
            ("cs", "Uber|přidej něco z|do místa (slovo, pojem nebo postava).", True),
            ("ja", "箇所から|に何かを抜け|足せ（言葉でも、概念でも、人物でも）。", True),
            ("ja", "箇所から|に何かを抜け|足せ（言葉；概念；人物）。", False),
            ("ar", "احذف|أضف شيئًا من|إلى موضع التعثّر (كلمة؛ فكرة؛ شخصية).", False),
            ("ar", "احذف|أضف شيئًا من|إلى موضع التعثّر (كلمة، فكرة، شخصية).", True),
            ("th", "ตัด|เติมบางอย่างออกจาก|เข้าไปในจุดที่ติดขัด (สักคำ สักแนวคิด สักตัวละคร)", True),
        ], lambda language, text: check.list_faults(language, LIST, text))

    def test_a_sentence_ending_in_a_parenthesis_ends_as_the_language_ends_one(self):
        def faults_after(english):
            return lambda language, text: [f for f in check.check_declaration(language, english, text)
                                           if "parenthesis" in f]
        self.assertRule([
            ("es", "Decide qué prohíbe este mundo (y quién paga)", False),
            ("es", "Decide qué prohíbe este mundo (y quién paga).", True),
            ("ru", "Реши, что в этом мире запрещено (и кто платит).", True),
            ("ja", "この世界が禁じていることを決めろ（そして、誰が払うのかも）", False),
            ("ja", "この世界が禁じていることを決めろ（そして、誰が払うのかも）。", True),
            ("zh-CN", "定下这个世界禁止什么（以及谁来买单）。", True),
            ("th", "กำหนดว่าโลกนี้ห้ามอะไร (และใครต้องรับเคราะห์)", True),
            # Where the word order moves the parenthesis inward, the sentence ends with its stop.
            ("tr", "Bu dünyada neyin yasak olduğuna (ve bedelini kimin ödediğine) karar ver.", True),
            ("tr", "Bu dünyada neyin yasak olduğuna (ve bedelini kimin ödediğine) karar ver", False),
        ], faults_after(FORBIDS))
        self.assertRule([
            ("es", "Cambia el cuchillo de mano. (No tiene por qué ser un cuchillo.)", True),
            ("ja", "ナイフを握る人物を替えろ。（ナイフとは限らない。）", True),
            ("ja", "ナイフを握る人物を替えろ。（ナイフとは限らない）", False),
        ], faults_after(KNIFE))

    def test_alternatives_keep_their_number_in_the_languages_sign(self):
        def faults(language, text):
            return [f for f in check.check_declaration(language, LIST, text) if "alternatives" in f]
        self.assertRule([
            ("ja", "詰まっている箇所から|に何かを抜け|足せ（言葉でも、概念でも、人物でも）。", True),
            ("ja", "詰まっている箇所から／に何かを抜け／足せ（言葉でも、概念でも、人物でも）。", True),
            ("ja", "詰まっている箇所から何かを抜け／足せ（言葉でも、概念でも、人物でも）。", False),
            ("es", "Quita/añade algo del/al punto (una palabra, una idea, un personaje).", False),
            ("es", "Quita／añade algo del|al punto (una palabra, una idea, un personaje).", False),
        ], faults)

    def test_access_keys_are_marked_as_the_languages_programs_mark_them(self):
        self.assertRule([
            ("es", "&Consultar", True),
            ("es", "Citas de &Velmarch", True),
            ("es", "Borrar (&E)", False),
            ("de", "Lösch&en", True),
            ("de", "Be&fragen & mehr", False),
            ("pl", "&Wyczyść", True),
            ("ru", "&Спросить", True),
            ("ru", "Спроси (&C)", False),
            ("ru", "Ссылки на &Velmarch", False),
            ("uk", "&Запитати", True),
            ("el", "&Ρώτα", True),
            ("el", "Παραπομπή &Velmarch", False),
            ("vi", "&Xóa", True),
            ("es", "&1 cosa", False),
            ("ja", "相談(&C)", True),
            ("ja", "Velmarch参照(&V)", True),
            ("ja", "&Velmarch参照", False),
            ("zh-TW", "請教(&C)", True),
            ("ko", "묻기(&C)", True),
            ("ko", "&묻기", False),
            ("ar", "استشر (&C)", False),
            ("ar", "ا&ستشر", True),
            ("ar", "إحالات إلى &Velmarch", False),
            ("he", "ה&תייעצות", True),
            ("he", "התייעצות (&C)", False),
            ("th", "&ปรึกษา", True),
            ("th", "ปรึกษา(&C)", True),
            ("th", "อ้างอิง &Velmarch", False),
        ], lambda language, text: check.caption_key(language, text)[1])

    def test_the_three_keys_are_different_letters(self):
        self.assertEqual(check.repeated_key_faults(
            {"&Consult": "С", "&Erase": "т", "&Velmarch references": "к"}), [])
        faults = check.repeated_key_faults(
            {"&Consult": "С", "&Erase": "с", "&Velmarch references": "к"})
        self.assertEqual(len(faults), 1)
        self.assertIn('caption "&Consult" and caption "&Erase"', faults[0])


if __name__ == "__main__":
    unittest.main()
