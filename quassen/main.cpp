// quassen lists the points of an elliptic curve over Zp, adds them and computes their multiples.
#include "console/dialogue.hpp"
#include "console/input.hpp"
#include "console/terminal.hpp"
#include "quassen/curve.hpp"

using namespace NTL;
using std::endl;

namespace {

ZZ ask_modulus() {
  while (true) {
    const ZZ p = ask_integer("Zadaj prvocislo 'p>3': \n", 3);
    // The primality check comes first, so 1 or less ends the run, whereas 2 and 3 pass it and are
    // then refused by the second test.
    if (is_prime_modulus(p) && p > 3) return p;
    show() << "Cislo " << p << " nie je prvocislo vacsie ako 3!" << endl;
  }
}

void explain_curves() {
  show() << "Elipticka krivka 'E' nad Zp je mnozina rieseni \n"
         << "(x,y) " << glyph::element_of << " Zp*Zp kongruencie 'y^2 " << glyph::congruent
         << " x^3 + ax + b (mod p)',\n"
         << "kde a,b " << glyph::element_of << " Zp su konstanty splnujuce podmienku\n"
         << "'4a^3 + 27b^2 nie je " << glyph::congruent << " 0 mod p'!\n\n"
         << endl;
}

Curve ask_curve() {
  while (true) {
    const ZZ a = ask_integer("Zadaj cislo 'a': \n", 1);
    const ZZ b = ask_integer("Zadaj cislo 'b': \n", 1);
    // The conversion reduces modulo p, so any integer will do: with p = 7, a typed -1 becomes 6.
    const Curve curve{to_ZZ_p(a), to_ZZ_p(b)};
    // With a = -3 and b = 2, 4a^3 = -108 and 27b^2 = 108 cancel for any p, so that pair is asked
    // for again.
    if (!curve.is_singular()) return curve;
    show() << "\n\n4a^3 je kongruentne -27b^2 cize,\n"
              "dana elipticka krivka sa neda vygenerovat!\n\n"
           << endl;
  }
}

void show_equation(const Curve& curve) {
  show() << "\nWeierstrasserova rovnica je potom: \n"
         << "y^2 = x^3 + " << curve.a << "x + " << curve.b << " (mod " << ZZ_p::modulus() << ")\n"
         << endl;
}

void show_table(const Curve& curve, const mat_ZZ& m) {
  show() << " x   = " << m[row_x] << endl;
  show() << " x^3 = " << m[row_x_cubed] << endl;
  show() << " " << curve.a << "x  = " << m[row_ax] << endl;
  show() << " y^2 = " << m[row_y_squared] << endl;
  show() << " ----------------------------------------------------------" << endl;
  show() << " y   = " << m[row_y] << endl;
}

/// Returns the number of points listed, which leaves out the point at infinity.
long list_points(const mat_ZZ& m) {
  long point_count = 0;
  // Listing and counting happen in one place, so the count always matches the points shown.
  const auto list_point = [&point_count](long x, const ZZ& y) {
    show() << '[' << x << ',' << y << "];";
    ++point_count;
  };
  show() << "\n\nBody eliptickej krivky 'E' su: " << endl;
  for (long x = 0; x < m.NumCols(); ++x) {
    const ZZ& y = m[row_y][x];
    // A non-zero root y has a partner p - y. For a = b = 1 and p = 5, the columns 0, 2, 3 and 4
    // give two points each and column 1, where y^2 = 3, gives none: 8 points.
    if (y != 0) {
      list_point(x, y);
      list_point(x, ZZ_p::modulus() - y);
    } else if (m[row_y_squared][x] == 0) {
      // A y of 0 is a point only if y^2 is 0 too; otherwise it marks a column without a root.
      // Being its own negative, this point is listed once.
      list_point(x, y);
    }
  }
  show() << "\n\nPocet bodov eliptickej krivky 'E' je: " << point_count << '\n' << endl;
  return point_count;
}

bool answers_yes(const char* question) {
  show() << question << endl;
  const char answer = read_answer();
  echo(answer, 1);
  return answer == 'A';
}

vec_ZZ_p ask_point(const Curve& curve, const char* prompt) {
  while (true) {
    // The coordinates are reduced as they are read: modulo 5, [7 1] is the point [2 1]. The point
    // at infinity is accepted as well, in the form that the curve uses for it.
    const auto P = ask_list<vec_ZZ_p>(prompt, 3);
    if (curve.contains(P)) return P;
    show() << "Bod " << P << " nelezi na eliptickej krivke 'E'!" << endl;
  }
}

void print_addition_rules() {
  show() << "\n\nOperacia scitania bodov na eliptickej krivke 'E',\n"
            "je definovana nasledovne: \n"
            "\t1. 0 + P = P + 0 = P\n"
            "\t2. Ak P = (x1,y1) != 0, potom -P = (x1,-y1) a \n"
            "\t   P+(-P)=0!\n"
            "\t3. Ak P != 0, Q != 0 potom pre suradnice, \n"
            "\t   R = P + Q je mozne odvodit vzorce: \n"
            "\t   x3 = lambda^2 -x1 -x2\n"
            "\t   y3 = lambda*(x1 - x3) -y1\n"
            "\t   lambda=(y2 - y1)/(x2 - x1), ak P != Q\n"
            "\t   lambda= (3*(x1^2) + a)/(2*y1) ak P = Q\n\n"
         << endl;
}

void offer_sums(const Curve& curve) {
  if (!answers_yes("Chces scitat body? A/N")) return;
  print_addition_rules();
  do {
    const vec_ZZ_p P = ask_point(curve, "\nZadaj bod 'P' v tvare [x y] z mnoziny bodov eliptickej krivky 'E'! \n");
    const vec_ZZ_p Q = ask_point(curve, "Zadaj bod 'Q' v tvare [x y] z mnoziny bodov eliptickej krivky 'E'!! \n");
    // The curve's own neutral element must be passed: when b = 0, the default [0 0] is an ordinary
    // point. ask_point has already ensured that P and Q satisfy the precondition.
    const vec_ZZ_p R = add_points(P, Q, curve.a, curve.point_at_infinity());
    show() << "Sucet bodov P = " << P << " a Q = " << Q << " je: " << R << "\n\n" << endl;
  } while (answers_yes("Chces scitat dalsie body? A/N"));
}

void print_multiple_rules() {
  show() << "\n\nNasobok bodu 'P' na eliptickej krivke 'E',\n"
            "je definovany ciastocnym scitavanim! \n"
            "\tNapr. 2P = P + P\n"
            "\t      3P = P + P + P\n"
            "\t      4P = 2P + 2P\n"
            "\t      5P = 2P + 3P\n"
            "\t      atd...\n\n"
         << endl;
}

/// The order of the group times any point is the point at infinity, so only the remainder matters.
long ask_multiplier(long group_order) {
  const long multipl = ask_integer<long>("Zadaj nasobitel 'A'na vypocet 'A*P'! \n", 1);
  // In a group of order 9, a multiplier of 10 becomes 1 and -1 becomes 8, which is right because
  // 8P = -P. It also meets the k >= 0 that multiply_point requires and keeps its loop shorter than
  // the group order.
  return ZZ(multipl) % group_order;  // Unlike the remainder of a long, that of a ZZ is never negative here.
}

void offer_multiples(const Curve& curve, long point_count) {
  if (!answers_yes("\n\nChces spocitat nasobok bodu? A/N")) return;
  print_multiple_rules();
  do {
    const vec_ZZ_p P = ask_point(curve, "\nZadaj bod 'P' v tvare [x y] z mnoziny bodov eliptickej krivky 'E'!! \n");
    // The listed points leave out the point at infinity, so the group has one element more.
    const long k = ask_multiplier(point_count + 1);
    const vec_ZZ_p R = multiply_point(P, curve.a, k, curve.point_at_infinity());
    // The k shown is the remainder, which can differ from the multiplier echoed above.
    show() << '\n' << k << " nasobok bodu P = " << P << " je: " << R << "\n\n" << endl;
  } while (answers_yes("Chces spocitat dalsi nasobok bodu? A/N"));
}

void run_cycle() {
  const ZZ p = ask_modulus();
  // Stops a modulus whose table would be too large before tabulate converts p to long and
  // allocates row_count rows of p entries.
  check_size(row_count * p);
  // Has to precede ask_curve, because the coefficients of a Curve are ZZ_p values and take the
  // modulus in force when they are made.
  ZZ_p::init(p);
  explain_curves();
  const Curve curve = ask_curve();
  show_equation(curve);
  const mat_ZZ m = tabulate(curve);
  show_table(curve, m);
  // The count comes from the table of this very curve, and offer_multiples derives the group order
  // from it.
  const long point_count = list_points(m);
  offer_sums(curve);
  offer_multiples(curve, point_count);
}

}  // namespace

int main() {
  install_error_stop();
  print_banner(54, {"\t\t\t\t\t\t\t\t\t\t\t\t         ",  //
                    "               Program na reprezentaciu               ",
                    "                Weierstrassovej rovnice               ",
                    "                                                Q.R.  "});
  run_dialogue({.transcript_name = "Vypis.txt", .cycle = run_cycle, .line_ends_after_exit_word = 1});
}
