// One coefficient of a product of polynomials, in the version that names coefficients by their exponent.
#include "tarvelo/convolution.hpp"

#include "console/input.hpp"
#include "tarvelo/demos.hpp"

using namespace NTL;
using std::cout, std::endl;

void convolution_demo() {
  print_convolution_title();
  cout << "Pomocou konvolucie mozeme pocitat koeficienty, ktore vzniknu sucinom 2 polynomov\n"
          "Aby sme zistili koeficient pri zadanom stupni, nemusime nasobit cele polynomy,\n"
          "staci aby sme vybrali tie suciny, ktore budu mat koeficient zadaneho stupna\n"
          "c(x) = d(x) * g(x)\n"
          "c(i) = SUM (i=0,(n-1)) g(i-k)*d(k)\n"
          "Zadaj polynomy v tvare  [a1 a2 ... an]  =  a_1 + a_2*x + . . . + a_n*x^(n-1)\n";
  const auto g = ask_list<ZZX>("zadaj g(x) \n");
  const auto d = ask_list<ZZX>("zadaj d(x) \n");
  cout << "\nZadaj stupen premennej pre vypocet koeficientu\n"
          "napr. 3, pre koeficient pri x^3 : \n";
  const int degree = read_integer<int>();
  cout << endl;

  // The list is kept because its last running sum is needed again after the loop. For g = [1 2], d
  // = [3 4] and degree 1 it holds 2 * 3 = 6 with the sum 6, then 1 * 4 = 4 with the sum 10.
  const std::vector<Term> terms = convolution_terms(g, d, degree);
  for (const auto& [j, k, temp, result] : terms) {
    // Labels and indices agree here: g(0) is the constant term.
    cout << "g(" << j << ") = " << g[j] << "      d(" << k << ") = " << d[k] << endl;
    cout << "c(i) = g(" << j << ") * d(" << k << ") = " << g[j] << '*' << d[k] << " = " << temp << endl;
    cout << "c = c + c(i) = " << result << "\n\n" << endl;
  }
  // A degree that no pair of exponents reaches leaves the list empty. Its coefficient is 0, and
  // back() must not be called on an empty vector.
  const ZZ coefficient = terms.empty() ? ZZ(0) : terms.back().result;
  cout << "Koeficient pri x^" << degree << " polynomu d(x)*g(x) je rovny " << coefficient;
}
